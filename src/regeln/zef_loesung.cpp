/*
 * Builds the text and the value of a single sum for worked solutions and the practice history.
 * Each helper reads the operator characters '+', '-', '*' and ':', and treats any other character
 * as '+'. zef_loesung_rechnung joins the computed value to the written sum. It adds a dot picture
 * when the sum is a small exact product or quotient.
 */
#include "zef_loesung.h"

#include "zef_texte.h"

#include <cstdarg>
#include <cstdio>

const char* zef_zeichen(char op)
{
    switch (op) {
    case '-': return "\u2212";
    case '*': return zef_zeichen_mal();
    case ':': return zef_zeichen_geteilt();
    default: return "+";
    }
}

std::string zef_term(int a, char op, int b)
{
    return std::to_string(a) + " " + zef_zeichen(op) + " " + std::to_string(b);
}

std::string zef_rechnung(int a, char op, int b, int ergebnis)
{
    return zef_term(a, op, b) + " = " + std::to_string(ergebnis);
}

const char* zef_kurzzeichen(char op) { return op == '*' ? "\u00d7" : op == ':' ? ":" : op == '-' ? "-" : "+"; }

std::string zef_kurzform(int a, char op, int b) { return std::to_string(a) + zef_kurzzeichen(op) + std::to_string(b); }

int zef_rechnen(int a, char op, int b)
{
    switch (op) {
    case '-': return a - b;
    case '*': return a * b;
    // Integer division truncates, so 7 : 2 gives 3.
    case ':': return b ? a / b : 0;
    default: return a + b;
    }
}

ZefFertigkeit zef_fertigkeit(char op)
{
    switch (op) {
    case '-': return ZefFertigkeit::Subtraktion;
    case '*': return ZefFertigkeit::Multiplikation;
    case ':': return ZefFertigkeit::Division;
    default: return ZefFertigkeit::Addition;
    }
}

std::string zef_text_mit(int nummer, ...)
{
    char s[512];
    va_list args;
    va_start(args, nummer);
    // The text with this number is the format. vsnprintf cuts off anything past 511 characters.
    vsnprintf(s, sizeof s, zef_text(nummer), args);
    va_end(args);
    return s;
}

ZefLoesung zef_loesung_rechnung(int a, char op, int b)
{
    ZefLoesung l;
    int e = zef_rechnen(a, op, b);
    l.zeilen.push_back(zef_rechnung(a, op, b, e));
    // 7 × 8 is seven rows of eight; 56 : 8 = 7 is the same dots, counted in rows of eight
    int reihen = op == '*' ? a : op == ':' ? e : 0;
    // Dots appear only when both the row count and the row length are 1 to 10. 57 : 8 is not even,
    // and 12 × 3 has 12 rows, so neither gets a picture.
    bool ganz = op == '*' || (op == ':' && b != 0 && a % b == 0);
    if (ganz && reihen >= 1 && reihen <= 10 && b >= 1 && b <= 10) {
        l.bild = ZefLoesung::Bild::Punkte;
        l.a = reihen;
        l.b = b;
    }
    return l;
}

std::string zef_uhrzeit_text(int stunde, int minute)
{
    char s[16];
    snprintf(s, sizeof s, "%d:%02d", stunde, minute);
    return s;
}

std::string zef_spanne_text(int stunden, int minuten)
{
    char s[32];
    if (stunden != 0) snprintf(s, sizeof s, "%d h %d min", stunden, minuten);
    else snprintf(s, sizeof s, "%d min", minuten);
    return s;
}
