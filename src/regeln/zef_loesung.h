#ifndef ZEF_LOESUNG_H
#define ZEF_LOESUNG_H

// The pieces the games build their worked solutions and their reports from: a sum with
// the signs of the child's school, the short form the practice history keeps, and a
// text number with its numbers filled in.

#include "zef_aufgabe.h"

#include <string>

// The sign a child reads for '+', '-', '*' and ':' in its language: a real minus, the
// dot or cross for times, the colon or bar for divided by.
const char* zef_zeichen(char op);
// "7 × 8", with those signs.
std::string zef_term(int a, char op, int b);
// "7 × 8 = 56".
std::string zef_rechnung(int a, char op, int b, int ergebnis);
// "7×8", the same in every language, as the practice history keeps a task, and its sign alone.
std::string zef_kurzform(int a, char op, int b);
const char* zef_kurzzeichen(char op);
// The value of a op b; a division by 0 gives 0.
int zef_rechnen(int a, char op, int b);
// What the skill of a sum with this sign is.
ZefFertigkeit zef_fertigkeit(char op);

// A text number with its numbers and strings filled in, as printf fills them.
std::string zef_text_mit(int nummer, ...);

// A sum with its result; for a product up to 10 × 10 and a division that undoes one,
// the dots: so many rows of so many dots.
ZefLoesung zef_loesung_rechnung(int a, char op, int b);

// A time as the digital clock writes it, "14:05", and a span as "1 h 20 min" or "20 min".
std::string zef_uhrzeit_text(int stunde, int minute);
std::string zef_spanne_text(int stunden, int minuten);

#endif
