#ifndef GFW_STYLE_H
#define GFW_STYLE_H

#include <guichan/widgets/textbox.hpp>
#include <guichan/widgets/textfield.hpp>

namespace gcn {

class Style {
public:
    virtual ~Style() = default;
    virtual bool isCaretHidden() = 0;
    virtual int getCaretWidth() = 0;
    // The gfw_clock_ms() after now at which the caret next shows or hides; the loop
    // sleeps until then when nothing else moves.
    virtual long nextCaretChange(long now) = 0;
};

// Caret on for 600 ms, off for 600 ms, two pixels wide.
class DefaultStyle : public Style {
public:
    static const long BLINK_MS = 600;
    bool isCaretHidden() override;
    int getCaretWidth() override { return 2; }
    long nextCaretChange(long now) override { return (now / BLINK_MS + 1) * BLINK_MS; }
};

// The per-widget style lives in a table beside the library's widgets.
void setStyle(Widget* widget, Style* style);
Style* getStyle(const Widget* widget);
void setGlobalStyle(Style* style);
Style* styleInEffect(const Widget* widget);

// Text field that keeps what a child types as UTF-8 and draws the styled caret.
class StyledTextField : public TextField {
public:
    explicit StyledTextField(const std::string& text = "") : TextField(text) {}
    ~StyledTextField() override;
    void keyPressed(KeyEvent& keyEvent) override;
    // Longest text in bytes; 0 = no limit.
    void setMaxBytes(unsigned n) { max_bytes = n; }
    // A field for numbers leaves letter keys to the screen (M for the sound, say).
    void setTakesLetters(bool on) { takes_letters = on; }
    bool takesLetters() const { return takes_letters; }

protected:
    void drawCaret(Graphics* graphics, int x) override;

private:
    unsigned max_bytes = 0;
    bool takes_letters = true;
};

class StyledTextBox : public TextBox {
public:
    explicit StyledTextBox(const std::string& text = "") : TextBox(text) {}
    ~StyledTextBox() override;

protected:
    void drawCaret(Graphics* graphics, int x, int y) override;
};

}

#endif
