#pragma once

namespace qm {

/// A library of the system's, loaded on first use rather than with the program: for one that few runs need and that
/// brings many others of its own, which would cost every start of the game, the server and each test. It stays
/// loaded. Throws std::runtime_error, naming the file, if the library cannot be loaded.
void* sharedLibrary(const char* file);

/// Throws std::runtime_error, naming the function, if the library has no such function.
void* functionIn(void* library, const char* name);

/// A function of a library that `sharedLibrary` loaded, with the type of its declaration in the library's header.
template <class Function>
Function* functionIn(void* library, const char* name) {
    return reinterpret_cast<Function*>(functionIn(library, name));
}

}  // namespace qm
