#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "cli/stored_data.h"

namespace brennic {

namespace {

// The folder of the running program itself (not of a name found on PATH).
std::filesystem::path program_folder() {
  std::array<char, 4096> buffer{};
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return {};
  return std::filesystem::path(std::string(buffer.data(), static_cast<std::size_t>(length)))
      .parent_path();
}

}  // namespace

std::unique_ptr<StoredData> load_stored_data_module(std::string& problem) {
  const std::filesystem::path folder = program_folder();
  // Beside the program in the build tree, in the library folder once installed.
  for (const std::filesystem::path& candidate :
       {folder / kStoredDataModule, folder / BRENNIC_MODULE_FROM_BINDIR / kStoredDataModule}) {
    if (!std::filesystem::exists(candidate)) continue;
    // Kept loaded for the life of the process.
    void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      problem = std::string("cannot load the stored-state module: ") + ::dlerror();
      return nullptr;
    }
    auto create = reinterpret_cast<StoredData* (*)()>(::dlsym(module, kStoredDataEntry));
    if (create == nullptr) {
      problem = "the stored-state module " + candidate.string() + " is not Brennic's";
      return nullptr;
    }
    return std::unique_ptr<StoredData>(create());
  }
  problem = std::string("the stored-state module ") + kStoredDataModule +
            " is missing beside brennic-cli; use --defaults to plan without stored settings";
  return nullptr;
}

}  // namespace brennic
