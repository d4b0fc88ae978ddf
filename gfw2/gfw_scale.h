#ifndef GFW_SCALE_H
#define GFW_SCALE_H

#include <allegro.h>

#include <cstdint>
#include <vector>

// The frame the game draws, shown in a window or on a desktop of another size: scaled
// by one factor in both directions so nothing is stretched, centred, the rest black.
// Mouse positions in the window are taken back to the frame the same way.
class GfwScale {
public:
    GfwScale() = default;
    ~GfwScale();
    GfwScale(const GfwScale&) = delete;
    GfwScale& operator=(const GfwScale&) = delete;

    // Fits a frame of frame_w x frame_h into out_w x out_h.
    void fit(int frame_w, int frame_h, int out_w, int out_h);
    // The window shows the frame as it is.
    bool identity() const { return pic_w == frame_w && pic_h == frame_h && pic_x == 0 && pic_y == 0; }

    int outWidth() const { return out_w; }
    int outHeight() const { return out_h; }
    // Where the picture lies in the window.
    int pictureX() const { return pic_x; }
    int pictureY() const { return pic_y; }
    int pictureWidth() const { return pic_w; }
    int pictureHeight() const { return pic_h; }

    // A window position as the frame position under it; beside the picture, the
    // nearest point on its edge.
    void toFrame(int& x, int& y) const;

    // Scales frame (32-bit, frame-sized) into picture (32-bit, picture-sized). Edges stay
    // crisp: each frame pixel becomes a block, blended only where two blocks meet, so
    // text reads at 1.5 times as well as at 2 and more.
    void draw(BITMAP* frame, BITMAP* picture);
    // The frame scaled into a picture of the scale's own, to be put at pictureX(),
    // pictureY(); null when the window shows the frame as it is.
    BITMAP* scaled(BITMAP* frame);

private:
    struct Tap {
        int index;      // first of the two frame pixels (or rows) that are blended
        uint16_t next;  // weight of the second one, 0 to 256
    };
    static void taps(int from, int to, std::vector<Tap>& out);
    void row(BITMAP* frame, int y, uint32_t* out) const;

    int frame_w = 0, frame_h = 0;
    int out_w = 0, out_h = 0;
    int pic_x = 0, pic_y = 0, pic_w = 0, pic_h = 0;
    std::vector<Tap> columns, rows;
    // Two frame rows widened to the picture, and which rows they are.
    std::vector<uint32_t> wide[2];
    int wide_row[2] = {-1, -1};
    BITMAP* own_picture = nullptr;
};

#endif
