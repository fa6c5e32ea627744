// Text in the current font. Each glyph is rasterised once per size and weight
// and kept in a fixed pool, so text drawn every frame costs no rasterising and
// no allocation after its first appearance.
#include <cstdarg>
#include <cstdio>

#include "platform/platform_impl.h"

namespace morvu {
namespace {

// Decodes one UTF-8 sequence; malformed bytes come out as U+FFFD.
uint32_t nextCodepoint(const unsigned char*& s) {
  // The lead byte sets the length: 0xC0 to 0xDF has one continuation byte, 0xE0 to 0xEF two, and
  // 0xF0 and above three. A lone continuation byte (0x80 to 0xBF) gives U+FFFD.
  uint32_t c = *s++;
  if (c < 0x80) return c;
  int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the payload bits of the lead byte: 0x1F for two-byte forms, 0x0F for three and 0x07 for
  // four.
  c &= (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    // A byte that is not a continuation byte is left unread, so a terminating NUL after a cut-off
    // sequence still ends the string.
    if ((*s & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (*s++ & 0x3F);
  }
  return c;
}

}  // namespace

// The size is kept between 4 and 64, which also bounds the size * 2 + bold index into fonts.
void Platform::SetFontSize(int size) { impl_->fontSize = size < 4 ? 4 : size > 64 ? 64 : size; }
void Platform::SetFontThickness(int thickness) { impl_->fontThickness = thickness; }

// Opens one font per size and weight on first use, with thickness 7 or more counting as bold. The
// tried flag keeps a failed open from being retried on every call.
TTF_Font* Platform::Impl::currentFont() {
  if (!ttfReady || fontPath.empty()) return nullptr;
  bool bold = fontThickness >= 7;
  OpenFont& open = fonts[size_t(fontSize * 2 + (bold ? 1 : 0))];
  if (open.tried) return open.font;
  open.tried = true;
  open.font = TTF_OpenFont(fontPath.c_str(), fontSize);
  if (open.font) {
    TTF_SetFontStyle(open.font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontHinting(open.font, TTF_HINTING_MONO);
  }
  return open.font;
}

const Platform::Impl::Glyph* Platform::Impl::glyph(uint32_t codepoint) {
  TTF_Font* font = currentFont();
  if (!font) return nullptr;
  // The size-and-weight slot sits above the 21-bit codepoint, so one table holds every size. For
  // example, size 16 bold gives 33 << 21 | codepoint.
  uint32_t key = (uint32_t(fontSize * 2 + (fontThickness >= 7 ? 1 : 0)) << 21) | (codepoint & 0x1FFFFF);
  // A multiplicative hash with linear probing. Entries are never evicted, so once every slot is
  // used, a glyph not yet cached returns nullptr.
  size_t slot = (key * 2654435761u) % kGlyphSlots;
  for (size_t probe = 0; probe < kGlyphSlots; ++probe, slot = (slot + 1) % kGlyphSlots) {
    Glyph& g = glyphs[slot];
    if (g.used && g.key == key) return &g;
    if (g.used) continue;
    int minx, maxx, miny, maxy, advance;
    // A failure to get metrics returns before the slot is claimed, so the glyph is tried again
    // next time.
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return nullptr;
    // The same codepoint can be listed once for each size and weight it first appears in, up to
    // 256 entries in all.
    if (!TTF_GlyphIsProvided32(font, codepoint) && missingGlyphs.size() < 256) missingGlyphs.push_back(codepoint);
    g = Glyph{};
    g.key = key;
    g.used = true;
    g.advance = int16_t(advance);
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    // When the glyph renders no image, the slot keeps its advance with zero width and height, so
    // it moves the pen but draws nothing.
    if (!raw) return &g;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return &g;
    size_t need = size_t(s->w) * s->h;
    // When the pixel pool is full, the glyph is still cached with zero size and so is never drawn
    // at this size and weight.
    if (glyphPixelsUsed + need <= glyphPixels.size()) {
      g.width = int16_t(s->w);
      g.height = int16_t(s->h);
      g.offset = uint32_t(glyphPixelsUsed);
      SDL_LockSurface(s);
      for (int y = 0; y < s->h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        // Only alpha is kept, as coverage, because the glyph was rendered in white.
        for (int x = 0; x < s->w; ++x) glyphPixels[glyphPixelsUsed + size_t(y) * s->w + x] = uint8_t(row[x] >> 24);
      }
      SDL_UnlockSurface(s);
      glyphPixelsUsed += need;
    }
    SDL_FreeSurface(s);
    return &g;
  }
  return nullptr;
}

// A newline resets the pen to x and moves down by fontSize + 2. The return value is the pen's
// distance from x on the last line.
int Platform::DrawString(int x, int y, const char* text, uint32_t colour) {
  Impl& m = *impl_;
  int pen = x;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  while (*s) {
    uint32_t cp = nextCodepoint(s);
    if (cp == '\n') {
      pen = x;
      y += m.fontSize + 2;
      continue;
    }
    const Impl::Glyph* g = m.glyph(cp);
    if (!g) {
      // A codepoint with no glyph still takes half the font size, matching GetDrawStringWidth.
      pen += m.fontSize / 2;
      continue;
    }
    const uint8_t* cov = m.glyphPixels.data() + g->offset;
    // When drawing is off, glyphs are still looked up and advanced, so the returned width stays
    // the same.
    const int rows = fb_.drawingOff() ? 0 : g->height;
    for (int gy = 0; gy < rows; ++gy)
      for (int gx = 0; gx < g->width; ++gx) {
        uint8_t c = cov[size_t(gy) * g->width + gx];
        if (c) fb_.blendPixel(pen + gx, y + gy, colour, c);
      }
    pen += g->advance;
  }
  return pen - x;
}

int Platform::DrawFormatString(int x, int y, uint32_t colour, const char* format, ...) {
  Impl& m = *impl_;
  va_list args;
  va_start(args, format);
  // The text is cut to the size of formatBuffer, which DrawString then draws.
  std::vsnprintf(m.formatBuffer.data(), m.formatBuffer.size(), format, args);
  va_end(args);
  return DrawString(x, y, m.formatBuffer.data(), colour);
}

// Stops at bytes or at a NUL, whichever comes first. A newline is measured like any other glyph.
int Platform::GetDrawStringWidth(const char* text, int bytes) {
  Impl& m = *impl_;
  int width = 0;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  const unsigned char* end = s + bytes;
  while (s < end && *s) {
    uint32_t cp = nextCodepoint(s);
    const Impl::Glyph* g = m.glyph(cp);
    width += g ? g->advance : m.fontSize / 2;
  }
  return width;
}

const std::vector<uint32_t>& Platform::missingGlyphs() const { return impl_->missingGlyphs; }

bool Platform::fontHasGlyph(uint32_t codepoint) {
  TTF_Font* font = impl_->currentFont();
  return font && TTF_GlyphIsProvided32(font, codepoint) != 0;
}

}  // namespace morvu
