// Feeds arbitrary bytes to the store as its file. Opening must always return; whatever it reads
// must save and read back unchanged, and whatever it cannot read must be moved aside intact.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/PersistentStore.h"

namespace {

namespace fs = std::filesystem;

class NullSink : public platform::LogSink {
  public:
    void write(platform::LogLevel, std::string_view) override {}
};

// Makes the working folder on the first call and returns the same one from then on.
const fs::path& folder() {
    static const fs::path path = [] {
        const fs::path shm = "/dev/shm";
        std::string pattern =
            ((fs::is_directory(shm) ? shm : fs::temp_directory_path()) / "store-fuzz-XXXXXX")
                .string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            __builtin_trap();
        }
        return fs::path(pattern);
    }();
    return path;
}

// A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& dir = folder();
    const fs::path file = dir / "store.json";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    NullSink sink;
    platform::Log log(sink);
    {
        platform::PersistentStore store(dir, log);
        // An empty openError means the input was accepted. The comparison is between the first
        // save and the second, not with the input, whose layout may differ from what save writes.
        if (store.openError().empty()) {
            if (!store.save()) {
                __builtin_trap();
            }
            const std::string first = readFile(file);
            platform::PersistentStore again(dir, log);
            if (!again.openError().empty() || !again.save() || readFile(file) != first) {
                __builtin_trap();
            }
        } else {
            // Moved aside, byte for byte.
            bool kept = false;
            // The new name is not assumed: any file in the folder holding the same bytes will do.
            // The original left in place would match too, hence the separate check that it is
            // gone.
            for (const auto& entry : fs::directory_iterator(dir)) {
                kept = kept || readFile(entry.path()) == bytes;
            }
            if (!kept || fs::exists(file)) {
                __builtin_trap();
            }
        }
    }
    // Empties the folder for the next input; a leftover with equal bytes could otherwise pass for
    // the file moved aside.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        fs::remove(entry.path(), ec);
    }
    return 0;
}
