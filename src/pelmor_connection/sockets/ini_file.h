#pragma once
// A small INI reader for the host suite's settings file.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pelmor_connection {

// "[Section]" lines open a section; "key=value" lines belong to the section above them; lines that begin
// with ";" or "#" and lines of any other shape are skipped. Blanks around section names, keys and values
// are dropped, and then one pair of double quotes around a whole value; everything else stays as written
// (backslashes, inner quotes). Names compare exactly; of a key given twice in one section the first counts.
class IniFile {
 public:
  // The file's bytes: UTF-16 (little or big endian) when they begin with its byte order mark; else UTF-8,
  // after a UTF-8 byte order mark if there is one, or Latin-1 when they are not UTF-8.
  static IniFile parse(std::string_view bytes);
  // Far above any real settings file; a larger file is refused unread.
  static constexpr std::size_t maxFileBytes = std::size_t{1} << 20;

  // Why read gave nothing.
  enum class ReadFailure {
    missing,         // no such file
    unreadable,      // the file cannot be opened or read
    notRegularFile,  // a directory, a pipe, a device or another special file
    tooLarge,        // more than maxFileBytes
  };

  // Nothing when the path is not a regular file (after links), holds more than maxFileBytes, does not exist
  // or cannot be read; failure then tells which. Never waits for a writer: a pipe is refused unopened.
  static std::optional<IniFile> read(const std::string& path, ReadFailure* failure = nullptr);

  std::optional<std::string> value(std::string_view section, std::string_view key) const;

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> _sections;
};

}  // namespace pelmor_connection
