#include "wd_desktop/application/font_warm_up.h"

#if defined(WD_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace wd_desktop {

FontWarmUp::FontWarmUp() {
#if defined(WD_HAVE_FONTCONFIG)
  // Safe from any thread; the configuration is loaded once and Qt's own call finds it loaded.
  _thread = std::thread([] { (void)FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp() { finish(); }

void FontWarmUp::finish() {
  if (_thread.joinable()) _thread.join();
}

}  // namespace wd_desktop
