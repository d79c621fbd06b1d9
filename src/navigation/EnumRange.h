#pragma once

namespace Brambly::Library::Navigation {

// The first and last member of an enumeration whose members run without gaps. A bag turns a number or a
// text into an enumeration only through this, so a value that names no member is a conversion error; an
// enumeration without it cannot be read from other values.
template <class E>
struct EnumRange;

}
