#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Replaces a file's bytes so that a reader sees either the old ones or the new ones whole: a
// temporary beside the file ("NAME.tmp-XXXXXX"), written, then renamed over it. Only a regular
// file (or none) is ever renamed over: a device or a named pipe in its place is written in place
// or refused, a directory is refused, and a failed write removes only the temporary it made.
// A symbolic link to a regular file stays a link: the file it names is replaced.
class AtomicFile {
  public:
    enum class NotRegular {
        WriteInPlace,  // a device takes the bytes as they are (/dev/null, a pipe a tool reads)
        Refuse,
    };
    struct Options {
        NotRegular notRegular = NotRegular::WriteInPlace;
        // Flushed to the medium before the rename and the folder after it: survives power loss.
        bool durable = false;
        // Of a new file, less the umask; a file replaced keeps its own.
        mode_t mode = 0666;
    };

    AtomicFile() = delete;

    // The file a write to `path` replaces: the one a symbolic link names when that is a
    // regular file, else `path` itself.
    static std::filesystem::path target(const std::filesystem::path& path);
    // What the names of the temporaries beside `file` start with.
    static std::string tempPrefix(const std::filesystem::path& file);

    // Writes `bytes` to `path`. Empty on success, else what went wrong, naming the file and the
    // step ("writing \"F.tmp-abc123\" failed: No space left on device").
    [[nodiscard]] static std::string write(const std::filesystem::path& path,
                                           std::string_view bytes, const Options& options);
};

}  // namespace platform
