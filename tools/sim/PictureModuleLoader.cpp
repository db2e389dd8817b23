// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuildInfo.h"
#include "LoadableFile.h"
#include "PictureModule.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace tavrolin {
namespace {

PictureWriter Reporting(const PictureResult& result) {
    return
        [result](const Experiment&, const PictureSetting&, const std::string&) { return result; };
}

PictureWriter Broken(const std::filesystem::path& file, const std::string& why) {
    return Reporting({PictureOutcome::ModuleBroken, file.string() + ": " + why});
}

std::string LoaderReason() {
    const char* reason = ::dlerror();
    return reason != nullptr ? reason : "the loader gave no reason";
}

PictureWriter Open(const std::filesystem::path& file) {
    if (auto reason = UnloadableReason(file.string())) {
        return Broken(file, *reason);
    }
    // Never closed: Qt inside it cleans up at exit.
    void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return Broken(file, LoaderReason());
    }
    using Entry = const PictureModule* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(library, kPictureModuleEntry));
    if (entry == nullptr) {
        return Broken(file, LoaderReason());
    }
    const PictureModule* module = entry();
    if (module != nullptr && module->Version != kPictureModuleVersion) {
        return Broken(file, "it is version " + std::to_string(module->Version) +
                                ", this program needs version " +
                                std::to_string(kPictureModuleVersion));
    }
    if (module == nullptr || module->Write == nullptr) {
        return Broken(file, "it offers no picture writer");
    }
    return module->Write;
}

} // namespace

PictureWriter LoadPictureModule() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return Reporting({});
    }
    const std::filesystem::path folder = program.parent_path();
    // The first that is there is the one used: a broken module beside the
    // program is reported, not passed over for another.
    for (const auto& file : {folder / kPictureModuleFile,
                             folder / std::string(kPictureModuleFolder) / kPictureModuleFile}) {
        if (std::filesystem::symlink_status(file, error).type() !=
            std::filesystem::file_type::not_found) {
            return Open(file);
        }
    }
    return Reporting({});
}

} // namespace tavrolin
