#include "heroine_art.h"

namespace gen::hero {

Image renderShopkeeper(int) { return Image(128, 128); }
Image renderPortrait() { return Image(123, 313); }

}  // namespace gen::hero
