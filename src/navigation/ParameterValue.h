#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "navigation/EnumRange.h"
#include "navigation/ParameterConversionError.h"
#include "navigation/ParameterScalar.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Brambly::Library::Navigation {

namespace detail {

// Pointer-like value types whose pointee may be asked for as one of its base classes.
template <class T>
struct PointerLike : std::false_type {};

template <class X>
struct PointerLike<X*> : std::true_type {
    using Pointee = X;
    static X* Get(X* p) { return p; }
    static X* Make(X* p, const std::shared_ptr<void>&) { return p; }
    static std::shared_ptr<void> Owner(X*) { return {}; }
};

template <class X>
struct PointerLike<std::shared_ptr<X>> : std::true_type {
    using Pointee = X;
    static X* Get(const std::shared_ptr<X>& p) { return p.get(); }
    // The aliasing constructor points at p while sharing the owner's count, so a base-class view
    // keeps the whole object alive. With an empty owner, as from a raw pointer, the result points
    // at p but owns nothing.
    static std::shared_ptr<X> Make(X* p, const std::shared_ptr<void>& owner) { return std::shared_ptr<X>(owner, p); }
    static std::shared_ptr<void> Owner(const std::shared_ptr<X>& p) {
        return std::const_pointer_cast<void>(std::static_pointer_cast<const void>(p));
    }
};

template <class X>
struct PointerLike<Engine::Ref<X>> : std::true_type {
    using Pointee = X;
    static X* Get(const Engine::Ref<X>& p) { return p.Get(); }
    static Engine::Ref<X> Make(X* p, const std::shared_ptr<void>&) { return Engine::Ref<X>(p); }
    static std::shared_ptr<void> Owner(const Engine::Ref<X>&) { return {}; }
};

// The engine object behind a pointer-like value, so a request can be matched against its run-time type.
template <class U>
const Engine::Object* EngineObjectOf(const U& value) {
    if constexpr (PointerLike<U>::value) {
        using Pointee = std::remove_cv_t<typename PointerLike<U>::Pointee>;
        const auto* pointee = PointerLike<U>::Get(value);
        // An Object base converts without a run-time check; other pointees need dynamic_cast,
        // which works only from a polymorphic type.
        if constexpr (std::is_base_of_v<Engine::Object, Pointee>)
            return pointee;
        else if constexpr (std::is_polymorphic_v<Pointee>)
            return dynamic_cast<const Engine::Object*>(pointee);
        else
            return nullptr;
    } else
        return nullptr;
}

// Chooses the plain form at compile time. The bool test comes first because bool is an integral
// type too, and an enum goes round again as its underlying type: an int-based enumerator of value
// 2 becomes int64 2. Types without a plain form, pointers among them, give nullopt.
template <class U>
std::optional<ParameterScalar> ScalarOf(const U& value) {
    if constexpr (std::is_same_v<U, bool>)
        return ParameterScalar(value);
    else if constexpr (std::is_enum_v<U>)
        return ScalarOf(static_cast<std::underlying_type_t<U>>(value));
    else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>)
        return ParameterScalar(static_cast<std::int64_t>(value));
    else if constexpr (std::is_integral_v<U>)
        return ParameterScalar(static_cast<std::uint64_t>(value));
    else if constexpr (std::is_floating_point_v<U>)
        return ParameterScalar(static_cast<double>(value));
    else if constexpr (std::is_same_v<U, std::string>)
        return ParameterScalar(value);
    else
        return std::nullopt;
}

std::string FloatText(float value);

}

// One value of a parameter bag: null or any copyable object, shared between copies of the value.
class ParameterValue {
public:
    ParameterValue() = default;
    ParameterValue(std::nullptr_t) {}
    ParameterValue(const char* text) : ParameterValue(std::string(text)) {}
    ParameterValue(std::string_view text) : ParameterValue(std::string(text)) {}

    // Stores other types as their decayed self. ParameterValue is excluded so that a copy is not
    // wrapped in another value, and character pointers, arrays and string views so that text is
    // stored as std::string.
    template <class U>
        requires(!std::is_same_v<std::decay_t<U>, ParameterValue> && !std::is_same_v<std::decay_t<U>, std::nullptr_t> &&
                 !std::is_same_v<std::decay_t<U>, const char*> && !std::is_same_v<std::decay_t<U>, char*> &&
                 !std::is_same_v<std::decay_t<U>, std::string_view> && !std::is_array_v<std::remove_reference_t<U>>)
    ParameterValue(U&& value) : _holder(std::make_shared<Holder<std::decay_t<U>>>(std::forward<U>(value))) {}

    // A held pointer that is null still counts as a value here; As turns it into an empty pointer
    // when one is asked for.
    bool IsNull() const { return _holder == nullptr; }
    // True when the value's own type is exactly T.
    template <class T>
    bool Is() const {
        // typeid compares exactly, so a held Derived* is not reported as a Base*.
        return _holder && _holder->Type() == typeid(T);
    }
    // The text written into the query form: plain values as text, null and other objects as the empty text.
    std::string ToText() const;

    // Conversion rule: the value itself when it is a T; for pointer-like T (raw, shared, Ref) the pointee as its
    // own type or, for an engine object, as any class its run-time type derives from (a dynamic_cast, so a
    // read costs no exception); else the general conversion of plain values; the default of T for null.
    // Throws ParameterConversionError.
    template <class T>
    T As() const;

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual const std::type_info& Type() const = 0;
        virtual const void* Address() const = 0;
        virtual std::optional<ParameterScalar> Scalar() const = 0;
        virtual std::string Text() const = 0;
        // The held pointee's own type (without const) and address; null type for a value that is no pointer.
        virtual const std::type_info* PointeeType() const = 0;
        virtual bool PointeeIsConst() const = 0;
        virtual const void* PointeeAddress() const = 0;
        virtual std::shared_ptr<void> Owner() const = 0;
        virtual const Engine::Object* EngineObject() const = 0;
        // A pointer-like value that points nowhere (or at a destroyed engine object).
        virtual bool PointsNowhere() const = 0;
    };

    template <class U>
    struct Holder final : HolderBase {
        template <class V>
        explicit Holder(V&& v) : value(std::forward<V>(v)) {}
        const std::type_info& Type() const override { return typeid(U); }
        const void* Address() const override { return &value; }
        std::optional<ParameterScalar> Scalar() const override { return detail::ScalarOf(value); }
        std::string Text() const override {
            if constexpr (std::is_same_v<U, float>)
                return detail::FloatText(value);
            else {
                const auto scalar = detail::ScalarOf(value);
                return scalar ? ParameterScalarConversion::ToText(*scalar) : std::string();
            }
        }
        const std::type_info* PointeeType() const override {
            if constexpr (detail::PointerLike<U>::value)
                return &typeid(typename detail::PointerLike<U>::Pointee);
            else
                return nullptr;
        }
        bool PointeeIsConst() const override {
            if constexpr (detail::PointerLike<U>::value)
                return std::is_const_v<typename detail::PointerLike<U>::Pointee>;
            else
                return false;
        }
        const void* PointeeAddress() const override {
            if constexpr (detail::PointerLike<U>::value)
                return detail::PointerLike<U>::Get(value);
            else
                return nullptr;
        }
        std::shared_ptr<void> Owner() const override {
            if constexpr (detail::PointerLike<U>::value)
                return detail::PointerLike<U>::Owner(value);
            else
                return {};
        }
        const Engine::Object* EngineObject() const override { return detail::EngineObjectOf(value); }
        bool PointsNowhere() const override {
            if constexpr (detail::PointerLike<U>::value)
                return detail::PointerLike<U>::Get(value) == nullptr;
            else
                return false;
        }
        U value;
    };

    template <class T>
    T CastPointer() const;
    const ParameterScalar& RequireScalar(std::optional<ParameterScalar>& storage) const;

    // Const and shared: copying a ParameterValue copies only this pointer, and readers get their
    // own T from As.
    std::shared_ptr<const HolderBase> _holder;
};

template <class T>
T ParameterValue::CastPointer() const {
    using Traits = detail::PointerLike<T>;
    using Target = typename Traits::Pointee;
    using Pointee = std::remove_cv_t<Target>;
    if (_holder->PointsNowhere()) return T{};
    // The held pointee's own type, kept or made const (never made writable).
    if (const std::type_info* held = _holder->PointeeType();
        held && *held == typeid(Pointee) && (std::is_const_v<Target> || !_holder->PointeeIsConst())) {
        return Traits::Make(static_cast<Target*>(const_cast<void*>(_holder->PointeeAddress())), _holder->Owner());
    }
    if constexpr (std::is_polymorphic_v<Pointee>) {
        // An engine object is taken by what it really is, from its engine root: as one of its bases, as the
        // type it was held through, or as what it derives to.
        if (const Engine::Object* object = _holder->EngineObject()) {
            if (auto* cast = dynamic_cast<Pointee*>(const_cast<Engine::Object*>(object)))
                return Traits::Make(cast, _holder->Owner());
        }
    }
    throw ParameterConversionError("the value is not a " + Engine::TypeName<T>());
}

template <class T>
T ParameterValue::As() const {
    if (!_holder) return T{};
    // The matching type makes the cast of the address valid, and types without a plain form can be
    // read back this way too.
    if (_holder->Type() == typeid(T)) return *static_cast<const T*>(_holder->Address());
    if constexpr (detail::PointerLike<T>::value) {
        return CastPointer<T>();
    } else {
        // RequireScalar fills this and returns a reference into it, so it has to outlive the
        // conversion call.
        std::optional<ParameterScalar> storage;
        if constexpr (std::is_same_v<T, bool>) {
            return ParameterScalarConversion::ToBool(RequireScalar(storage));
        } else if constexpr (std::is_enum_v<T>) {
            using Range = EnumRange<T>;
            // The range is applied before the cast: with first 0 and last 2, a 5 raises the error
            // instead of becoming a value outside EnumRange.
            return static_cast<T>(ParameterScalarConversion::ToSigned(RequireScalar(storage),
                                                                      static_cast<std::int64_t>(Range::first),
                                                                      static_cast<std::int64_t>(Range::last)));
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            return static_cast<T>(ParameterScalarConversion::ToSigned(
                RequireScalar(storage), std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(
                ParameterScalarConversion::ToUnsigned(RequireScalar(storage), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(ParameterScalarConversion::ToReal(RequireScalar(storage)));
        } else if constexpr (std::is_same_v<T, std::string>) {
            // Called only for its throw; the text comes from the holder, so that a float keeps its
            // short form.
            RequireScalar(storage);
            return _holder->Text();
        } else {
            throw ParameterConversionError("no conversion to " + Engine::TypeName<T>());
        }
    }
}

}
