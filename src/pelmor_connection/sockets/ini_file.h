#pragma once
// A small INI reader for the host suite's settings file.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pelmor_connection {

// "[Section]" lines open a section; "key=value" lines belong to the section above them; lines that begin
// with ";" or "#" and lines of any other shape are skipped. Blanks around section names, keys and values
// are dropped; everything else stays as written (backslashes, quotes). Names compare exactly; of a key
// given twice in one section the first counts.
class IniFile {
 public:
  // The file's bytes: a UTF-8 byte order mark is skipped, and bytes that are not UTF-8 are read as Latin-1.
  static IniFile parse(std::string_view bytes);
  // Nothing when the file does not exist or cannot be read.
  static std::optional<IniFile> read(const std::string& path);

  std::optional<std::string> value(std::string_view section, std::string_view key) const;

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> _sections;
};

}  // namespace pelmor_connection
