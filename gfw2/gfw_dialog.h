/*
 * Declares modal dialogs: a window holding a content area and up to two buttons, and a text dialog
 * that adds a wrapped text box. The dialog sets its own result field, and the caller polls
 * isFinished until that result turns positive. keepOpen sets the result back to zero. GfwDialog
 * keeps the wrapped text it shows, and gfw_word_wrap produces such text for a font and a width.
 */
#ifndef GFW_DIALOG_H
#define GFW_DIALOG_H

#include "gfw_menu.h"
#include "gui/gfw_button.h"
#include "gui/gfw_buttonbar.h"
#include "gui/gfw_style.h"

#include <guichan/actionlistener.hpp>
#include <guichan/mouselistener.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/window.hpp>

#include <string>

class GfwDialogIfc : public GfwSubMenuIfc {
public:
    virtual bool isFinished() = 0;
};

class GfwDialogBase : public GfwDialogIfc, public gcn::ActionListener, public gcn::MouseListener {
public:
    GfwDialogBase(const char* title, const char* caption1, const char* caption2 = nullptr);
    ~GfwDialogBase() override;

    void keyPressed(gcn::KeyEvent& event) override;
    gcn::Widget* getTopWidget() override { return &window; }
    // The first button, so the ring shows what Enter does; a question whose first answer
    // loses something starts on the second.
    gcn::Widget* initialFocus() override { return &first; }
    // Only a positive result counts as finished, so both the initial -1 and the 0 from keepOpen
    // leave the dialog open.
    bool isFinished() override { return result > 0; }
    virtual void onButton1() {}
    virtual void onButton2() {}

    void action(const gcn::ActionEvent& event) override;
    void mouseClicked(gcn::MouseEvent& event) override;

    void adjustLayout();
    // After this, isFinished reads false again until result is raised above zero once more.
    void keepOpen() { result = 0; }
    int getResult() const { return result; }
    gcn::PressButton& button1() { return first; }
    gcn::PressButton& button2() { return second; }
    gcn::FitContainer& getContent() { return content; }
    gcn::Window& getWindow() { return window; }

protected:
    gcn::Window window;
    gcn::FitContainer content;
    gcn::PressButton first;
    gcn::PressButton second;
    // Stays -1 until something changes it, so a fresh dialog reports itself unfinished.
    int result = -1;
};

class GfwDialog : public GfwDialogBase {
public:
    GfwDialog(const char* title, const char* text, const char* caption1, const char* caption2 = nullptr);
    void setColor(const gcn::Color& color);
    const std::string& getText() const { return wrapped; }
    gcn::TextBox& getTextBox() { return text_box; }

protected:
    gcn::StyledTextBox text_box;
    // The text as broken into lines; getText returns this, not the text given to the constructor.
    std::string wrapped;
};

// Breaks text into lines at blanks once a line has reached width; line feeds always break.
std::string gfw_word_wrap(const std::string& text, const gcn::Font* font, int width);

#endif
