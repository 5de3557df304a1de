/*
 * Builds the host's command line: each switch becomes "/name:value", either as a separate argument
 * (arguments) or joined after the program into one Windows command line (windowsCommandLine).
 * Quoted values are escaped so that Windows splits them back into the same text.
 */
#include "wd_desktop/win32/host_platform.h"

namespace wd_desktop {

std::u16string quoteWindowsArgument(const std::u16string& value) {
  std::u16string quoted = u"\"";
  std::size_t backslashes = 0;
  for (char16_t c : value) {
    if (c == u'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count literally unless a quote follows them; then each one must be doubled.
    quoted.append(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(2 * backslashes, u'\\');  // before the closing quote
  quoted.push_back(u'"');
  return quoted;
}

std::vector<std::u16string> HostCommandLine::arguments() const {
  std::vector<std::u16string> result;
  result.reserve(switches.size());
  for (const auto& option : switches) result.push_back(u"/" + option.name + u":" + option.value);
  return result;
}

std::u16string HostCommandLine::windowsCommandLine() const {
  std::u16string line = program;
  for (const auto& option : switches) {
    // An unquoted value is appended as it stands, so a blank or quote in it would split or change
    // the argument Windows sees.
    line += u" /" + option.name + u":" + (option.quoted ? quoteWindowsArgument(option.value) : option.value);
  }
  return line;
}

}  // namespace wd_desktop
