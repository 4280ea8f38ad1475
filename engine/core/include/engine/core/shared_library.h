#pragma once
// A library opened on first use rather than linked, so a run that never needs it never loads
// it (nor the libraries behind it). It stays loaded for the rest of the run: the functions
// found in it are used until exit.

#include <string>

namespace qb {

class SharedLibrary {
  public:
    // Opens `file`, a name the loader looks for ("libcurl.so.4") or a path; when it cannot be
    // opened, error() says why.
    explicit SharedLibrary(std::string file);

    // Points `into` at the function `name`, or null. The first function missing is named in
    // error(), so a library too old for the game is one clear line.
    template <class Function>
    void find(const char* name, Function& into) {
        into = reinterpret_cast<Function>(symbol(name));
    }

    // Empty while the library and every function asked for were found.
    const std::string& error() const { return error_; }

  private:
    void* symbol(const char* name);

    std::string file_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace qb
