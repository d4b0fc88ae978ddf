#ifndef ZEF_BERICHT_WIDGET_H
#define ZEF_BERICHT_WIDGET_H

// The small charts of the parents' report, drawn by the screen itself: a trend line
// of eight weeks, bars for thirty days, and the marks of the last tries at a fact.

#include <guichan/color.hpp>
#include <guichan/widget.hpp>

#include <vector>

// Values from 0 to 100 as dots joined by a line, oldest left; below 0 leaves a gap.
class ZefTrendWidget : public gcn::Widget {
public:
    void setWerte(const std::vector<int>& w) { werte = w; }
    const std::vector<int>& getWerte() const { return werte; }
    void draw(gcn::Graphics* graphics) override;

private:
    std::vector<int> werte;
};

// One bar per value, scaled to the largest (at least `mindestens`), on a base line.
class ZefBalkenWidget : public gcn::Widget {
public:
    void setWerte(const std::vector<int>& w, int mindestens);
    int skala() const { return hoechster; }
    // The middle of bar i, in the widget's own pixels.
    int mitte(int i) const;
    void draw(gcn::Graphics* graphics) override;

private:
    std::vector<int> werte;
    int hoechster = 1;
};

// A green tick for each right try and a red cross for each wrong one, oldest left.
class ZefVersucheWidget : public gcn::Widget {
public:
    static const int ZEICHEN = 18;
    void setVersuche(const std::vector<bool>& v);
    const std::vector<bool>& getVersuche() const { return versuche; }
    void draw(gcn::Graphics* graphics) override;

private:
    std::vector<bool> versuche;
};

#endif
