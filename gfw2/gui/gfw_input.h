#ifndef GFW_INPUT_H
#define GFW_INPUT_H

#include <allegro.h>
#include <guichan/allegro/allegroinput.hpp>

namespace gcn {

// Allegro input that can drop the auto-repeated presses of a held key.
class AllegroInputRepeat : public AllegroInput {
public:
    virtual void setDropKeyRepeat(bool drop) { drop_repeat = drop; }
    virtual bool getDropKeyRepeat() const { return drop_repeat; }

protected:
    void pollKeyInput() override;

private:
    bool drop_repeat = false;
};

}

#endif
