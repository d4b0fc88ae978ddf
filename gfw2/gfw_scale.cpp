#include "gfw_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

GfwScale::~GfwScale()
{
    if (own_picture) destroy_bitmap(own_picture);
}

void GfwScale::fit(int fw, int fh, int ow, int oh)
{
    frame_w = fw;
    frame_h = fh;
    out_w = ow;
    out_h = oh;
    if (fw <= 0 || fh <= 0 || ow <= 0 || oh <= 0) {
        pic_x = pic_y = pic_w = pic_h = 0;
        return;
    }
    // one factor for both directions, the one that fits; the other side gets black bars
    if (static_cast<long>(ow) * fh <= static_cast<long>(oh) * fw) {
        pic_w = ow;
        pic_h = static_cast<int>((static_cast<long>(fh) * ow + fw / 2) / fw);
    } else {
        pic_h = oh;
        pic_w = static_cast<int>((static_cast<long>(fw) * oh + fh / 2) / fh);
    }
    pic_w = std::max(1, std::min(pic_w, ow));
    pic_h = std::max(1, std::min(pic_h, oh));
    pic_x = (ow - pic_w) / 2;
    pic_y = (oh - pic_h) / 2;
    taps(fw, pic_w, columns);
    taps(fh, pic_h, rows);
    for (int k = 0; k < 2; ++k) {
        wide[k].assign(static_cast<size_t>(pic_w), 0);
        wide_row[k] = -1;
    }
}

void GfwScale::toFrame(int& x, int& y) const
{
    if (pic_w <= 0 || pic_h <= 0) return;
    x = static_cast<int>(std::clamp(static_cast<long>(x - pic_x) * frame_w / pic_w, 0L, static_cast<long>(frame_w - 1)));
    y = static_cast<int>(std::clamp(static_cast<long>(y - pic_y) * frame_h / pic_h, 0L, static_cast<long>(frame_h - 1)));
}

void GfwScale::taps(int from, int to, std::vector<Tap>& out)
{
    out.resize(static_cast<size_t>(to));
    const double s = static_cast<double>(to) / from;
    for (int o = 0; o < to; ++o) {
        // the centre of the picture pixel in frame pixels, measured from the first centre
        double u = (o + 0.5) / s - 0.5;
        double i = std::floor(u);
        double t = u - i;
        // Growing, only the last part of a block near the next one is blended; shrinking,
        // the plain blend of the two nearest
        if (s > 1) t = std::clamp((t - 0.5) * s + 0.5, 0.0, 1.0);
        int index = static_cast<int>(i);
        if (from < 2) {
            index = 0;
            t = 0;
        } else if (index < 0) {
            index = 0;
            t = 0;
        } else if (index > from - 2) {
            index = from - 2;
            t = 1;
        }
        out[static_cast<size_t>(o)] = {index, static_cast<uint16_t>(std::lround(t * 256))};
    }
}

namespace {
// The blend of two pixels, each byte weighed alone: a with 256 - g, b with g (0 to 256).
inline uint32_t blend(uint32_t a, uint32_t b, uint32_t g)
{
    const uint32_t f = 256 - g;
    const uint32_t rb = (((a & 0xff00ffu) * f + (b & 0xff00ffu) * g) >> 8) & 0xff00ffu;
    const uint32_t ag = (((a >> 8) & 0xff00ffu) * f + ((b >> 8) & 0xff00ffu) * g) & 0xff00ff00u;
    return rb | ag;
}

// Two rows blended byte by byte with one weight; the compiler does many bytes at a time.
__attribute__((optimize("O3"))) void blend_rows(const uint8_t* __restrict a, const uint8_t* __restrict b,
                                                uint8_t* __restrict dst, size_t n, uint16_t g)
{
    const uint16_t f = static_cast<uint16_t>(256 - g);
    for (size_t k = 0; k < n; ++k) dst[k] = static_cast<uint8_t>(static_cast<uint16_t>(a[k] * f + b[k] * g) >> 8);
}
}

void GfwScale::row(BITMAP* frame, int y, uint32_t* dst) const
{
    const uint32_t* src = reinterpret_cast<const uint32_t*>(frame->line[y]);
    for (size_t x = 0; x < columns.size(); ++x) {
        const Tap& t = columns[x];
        // growing by a whole factor, most pixels are a copy of one frame pixel
        dst[x] = t.next == 0 ? src[t.index] : t.next == 256 ? src[t.index + 1] : blend(src[t.index], src[t.index + 1], t.next);
    }
}

void GfwScale::draw(BITMAP* frame, BITMAP* picture)
{
    if (!frame || !picture || pic_w <= 0 || pic_h <= 0) return;
    const size_t n = static_cast<size_t>(pic_w) * 4;
    // the frame changed since the last picture: no widened row is good any more
    wide_row[0] = wide_row[1] = -1;
    // rows go down the frame, so the two kept rows are mostly the ones needed
    auto widened = [this, frame](int want, int keep) {
        int slot = wide_row[0] == want ? 0 : wide_row[1] == want ? 1 : -1;
        if (slot < 0) {
            slot = wide_row[0] == keep ? 1 : 0;
            row(frame, want, wide[slot].data());
            wide_row[slot] = want;
        }
        return reinterpret_cast<const uint8_t*>(wide[slot].data());
    };
    for (int y = 0; y < pic_h; ++y) {
        const Tap& t = rows[static_cast<size_t>(y)];
        if (t.next == 0 || t.next == 256) {
            memcpy(picture->line[y], widened(t.index + (t.next ? 1 : 0), -1), n);
            continue;
        }
        const uint8_t* a = widened(t.index, t.index + 1);
        blend_rows(a, widened(t.index + 1, t.index), picture->line[y], n, t.next);
    }
}

BITMAP* GfwScale::scaled(BITMAP* frame)
{
    if (identity() || pic_w <= 0 || pic_h <= 0) return nullptr;
    if (own_picture && (own_picture->w != pic_w || own_picture->h != pic_h)) {
        destroy_bitmap(own_picture);
        own_picture = nullptr;
    }
    if (!own_picture) own_picture = create_bitmap_ex(32, pic_w, pic_h);
    if (!own_picture) return nullptr;
    draw(frame, own_picture);
    return own_picture;
}
