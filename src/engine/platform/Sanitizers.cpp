// What the leak checker must know about the system's libraries. Nothing here is in the game that players get.
#if __has_feature(address_sanitizer)

/// The graphics driver keeps tables in its own statics, which would look lost once it was unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

/// raqm 0.7 never frees its list of features, and Fontconfig, under the SVG renderer, never frees its settings.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:raqm_add_font_feature\nleak:libfontconfig\n";
}

/// With this on, the checker now and then misreads the thread-local storage of a library loaded at run time, and
/// crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
