#include "BuildInfo.h"
#include "PictureModule.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace tavrolin {
namespace {

const PictureModule* OpenModule(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return nullptr;
    }
    // Never closed: Qt inside it cleans up at exit.
    void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return nullptr;
    }
    using Entry = const PictureModule* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(library, kPictureModuleEntry));
    const PictureModule* module = entry != nullptr ? entry() : nullptr;
    return module != nullptr && module->Version == kPictureModuleVersion ? module : nullptr;
}

} // namespace

PictureWriter LoadPictureModule() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const PictureModule* module = nullptr;
    if (!error) {
        const std::filesystem::path folder = program.parent_path();
        module = OpenModule(folder / kPictureModuleFile);
        if (module == nullptr) {
            module = OpenModule(folder / std::string(kPictureModuleFolder) / kPictureModuleFile);
        }
    }
    if (module == nullptr) {
        return [](TReactionState&, int, double, const std::string&) { return PictureResult{}; };
    }
    return module->Write;
}

} // namespace tavrolin
