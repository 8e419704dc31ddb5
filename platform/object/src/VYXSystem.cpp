// The only file that calls the operating system.

#include <VYXScopeExit.h>
#include <VYXSystem.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

class FileDescriptor {
 public:
  FileDescriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (IsOpen()) ::close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  operator int() const { return number_; }

 private:
  int number_;
};

bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

/// Gives a new file the permissions of the one that it is going to replace.
bool InheritPermissions(int file, const fs::path& replaced) {
  struct stat status {};
  return ::stat(replaced.c_str(), &status) != 0 || ::fchmod(file, status.st_mode & 0777) == 0;
}

}  // namespace

const char* VYXGetEnv(const char* name) { return std::getenv(name); }

void* VYXGetFunctionAddress(const char* library, const char* function) {
  if (library == nullptr || function == nullptr || std::strchr(library, '/') != nullptr) return nullptr;
  const std::string file = std::string("lib") + library + ".so";
  const std::string beside = VYXGetLibraryFolder(reinterpret_cast<const void*>(&WriteAll)) + "/" + file;
  void* module = ::dlopen(beside.c_str(), RTLD_NOW);
  if (module == nullptr) module = ::dlopen(file.c_str(), RTLD_NOW);
  return module != nullptr ? ::dlsym(module, function) : nullptr;
}

std::string VYXGetLibraryFolder(const void* address) {
  Dl_info library{};
  if (::dladdr(address, &library) == 0) return {};
  std::error_code ignored;
  return fs::weakly_canonical(library.dli_fname, ignored).parent_path();
}

std::vector<std::string> VYXListFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored)) names.push_back(entry->path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> VYXReadFile(const std::string& path, std::string& fault) {
  const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
  struct stat status {};
  if (!file.IsOpen() || ::fstat(file, &status) != 0) {
    fault = std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    fault = "Not a regular file";
    return std::nullopt;
  }

  std::string content(status.st_size, '\0');
  for (std::size_t filled = 0; filled < content.size();) {
    const ssize_t got = ::read(file, content.data() + filled, content.size() - filled);
    if (got < 0 && errno != EINTR) {
      fault = std::strerror(errno);
      return std::nullopt;
    }
    if (got == 0) content.resize(filled);
    if (got > 0) filled += got;
  }
  return content;
}

bool VYXReplaceFile(const std::string& path, const std::function<void(const VYXSink&)>& write, std::string& fault) {
  const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
  ::unlink(temporary.c_str());  // Left by a killed process of the same number.

  const FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL);
  const VYXScopeExit removeUnlessRenamed([&] { ::unlink(temporary.c_str()); });
  int error = file.IsOpen() && InheritPermissions(file, path) ? 0 : errno;
  if (error == 0) {
    write([&](std::string_view piece) {
      if (error == 0 && !WriteAll(file, piece)) error = errno;
    });
  }
  if (error == 0 && (::fsync(file) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0)) error = errno;
  if (error != 0) {
    fault = std::strerror(error);
    return false;
  }

  // The new name survives a power cut only once its folder is on disk too.
  const FileDescriptor folder(fs::path(path).remove_filename() / ".", O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) ::fsync(folder);
  return true;
}
