// libhyphen keeps no pointer to the match strings of patterns the German file lists twice, so loading
// the patterns leaks a few hundred bytes inside the library; the sanitizer build should not fail on that.
extern "C" const char* __lsan_default_suppressions() { return "leak:hnj_malloc\n"; }
