/*
 * Gives each recent-records content its text name, and holds the process's one plugin table, which
 * start-up fills and the home page reads.
 */
#include "wd_desktop/home_page/home_page_plugins.h"

namespace wd_desktop {

std::string toString(LeftCardContent content) {
  switch (content) {
    case LeftCardContent::address:
      return "LeftCardContent.address";
    case LeftCardContent::project:
      return "LeftCardContent.project";
    case LeftCardContent::document:
      return "LeftCardContent.document";
  }
  // Reached only by a value outside the three cases, which reads as address.
  return "LeftCardContent.address";
}

HomePagePlugins& homePagePlugins() {
  static HomePagePlugins plugins;
  return plugins;
}

}  // namespace wd_desktop
