/*
 * Keeps the world map: a grid of tiles with content, visibility, a counter and a stage, plus the
 * player position, the last blocked tile ziel, a gate, one broken object and a list of dropped
 * loot. gehe either moves the player or stops at an obstacle and records it in ziel. The follow-up
 * calls (sieg_beute, objekt_nach_spiel, schlange_besiegt, schluessel_fallen_lassen,
 * am_ziel_merken) act on that ziel, so they must come after the gehe that set it. Loot drops read
 * the shared gzef_letzter_kachelinhalt and the current player's quest state, and pickups credit
 * that player and then call spieler_speichern.
 */
#include "zef_karte.h"

#include "gfw_error.h"
#include "gfw_random.h"
#include "zef_spieler.h"

WeltKarte gzef_karte;
// Content of the tile last fought over. beute_fallen_lassen picks loot from it and may replace a
// MonsterBruch with a drawn monster, which then also holds for later drops.
int gzef_letzter_kachelinhalt = 0;
// Run when a quest scroll is picked up; while it is null, the pickup only writes a debug line.
void (*gzef_quest_starten)() = nullptr;

namespace {

bool im_gitter(int i, int j)
{
    return i >= 0 && i < AnzahlSpalten && j >= 0 && j < AnzahlZeilen;
}

bool ist_truhe(int kain) { return kain == Truhe || kain == TruheRechts; }
bool ist_schlange(int kain) { return kain == SchlangeSchlaeft || kain == SchlangeWach || kain == SchlangeKoerper; }
bool quest_laeuft() { return gzef_aktueller_spieler.laufende_quests >= 0; }

}  // namespace

WeltKarte::WeltKarte()
    : pos(1, 1), tor(0, 0), ziel(0, 0), kaputt(KartenPos::keine()), kachelinhalt(AnzahlSpalten, AnzahlZeilen)
{
    // The game starts pos in a random row; zuruecksetzen draws it before any world
    // exists, and a draw here would run before main seeds the generator anyway.
}

// Only inner tiles become hidden dug ground, so the border ring keeps its content and visibility,
// while every tile's counter and stage are reset. A beute_rest of -1 keeps the gate shut, because
// pickups only count it further down and never reach 0.
void WeltKarte::zuruecksetzen()
{
    pos = KartenPos(0, 0);
    ziel = KartenPos(0, 0);
    kaputt = KartenPos::keine();
    schluessel = false;
    for (int j = 0; j < AnzahlZeilen; ++j) {
        for (int i = 0; i < AnzahlSpalten; ++i) {
            Kachel& k = kachelinhalt(i, j);
            if (i >= 1 && i <= AnzahlSpalten - 2 && j >= 1 && j <= AnzahlZeilen - 2) {
                k.kain = Gegraben;
                k.sichtbar = false;
            }
            k.zaehler = 0;
            k.stufe = -1;
        }
    }
    beute.clear();
    beute_rest = -1;
    // Start in column 1 at a drawn row, then reveal the 3x3 around it.
    pos = KartenPos(1, zef_zufall(12) + 1);
    aufdecken_um(pos);
}

void WeltKarte::aufdecken_um(const KartenPos& mitte)
{
    // Clipped at the grid edge: a centre in column 0 reveals only columns 0 and 1.
    for (int di = -1; di <= 1; ++di)
        for (int dj = -1; dj <= 1; ++dj)
            if (im_gitter(mitte.i + di, mitte.j + dj)) kachelinhalt(mitte.i + di, mitte.j + dj).sichtbar = true;
}

int WeltKarte::gemeldeter_inhalt(int kain)
{
    // Folds variants into one reported code: either chest half reports Truhe and any snake part
    // reports SchlangeSchlaeft. Every content not listed, such as broken objects, reports Boden.
    switch (kain) {
    case Tuer: case TorZu: case TorAuf: case Wand: case Denkmal:
    case MonsterBurg: case MonsterLab: case MonsterWall: case MonsterPilz:
    case MonsterClock: case MonsterClock2: case MonsterBruch:
    case Sack: case Fass:
        return kain;
    case Truhe: case TruheRechts:
        return Truhe;
    case SchlangeSchlaeft: case SchlangeWach: case SchlangeKoerper:
        return SchlangeSchlaeft;
    default:
        return Boden;
    }
}

int WeltKarte::gehe(int richtung)
{
    // Only Boden and Beute let the player step. Any other content leaves pos unchanged, stores the
    // tile in ziel for the follow-up calls and returns its folded code, so a Boden result does not
    // by itself tell that the player moved.
    KartenPos ziel_neu = pos;
    switch (richtung) {
    case RichtungOben: ziel_neu.j = static_cast<int16_t>(ziel_neu.j - 1); break;
    case RichtungRechts: ziel_neu.i = static_cast<int16_t>(ziel_neu.i + 1); break;
    case RichtungLinks: ziel_neu.i = static_cast<int16_t>(ziel_neu.i - 1); break;
    case RichtungUnten: ziel_neu.j = static_cast<int16_t>(ziel_neu.j + 1); break;
    default: return Boden;   // not a direction: nothing happens
    }
    const int kain = inhalt(ziel_neu);
    gfw_debug(2, 4, "Karte, Kachelinhalt %2d", kain);
    if (kain == TuerWeg) gfw_assert_fail(__FILE__, __LINE__, "kachelinhalt[gehe].kain != TuerWeg");

    if (kain == Boden || kain == Beute) {
        // Reveal and pick up before moving, then free the old tile and mark the new one, which
        // overwrites the loot marker.
        aufdecken_um(ziel_neu);
        if (kain == Beute) beute_aufheben(ziel_neu);
        setze_inhalt(pos, Boden);
        pos = ziel_neu;
        setze_inhalt(pos, SpielerFeld);
        return Boden;
    }
    ziel = ziel_neu;
    return gemeldeter_inhalt(kain);
}

void WeltKarte::beute_aufheben(const KartenPos& p)
{
    // Takes only the first entry at p.
    for (size_t n = 0; n < beute.size(); ++n) {
        if (beute[n].pos != p) continue;
        const int code = beute[n].code;
        beute.erase(beute.begin() + static_cast<long>(n));
        Spieler& s = gzef_aktueller_spieler;
        switch (code) {
        case BeuteVerzoegertrank: ++s.verzoegertraenke; break;
        case BeuteHeiltrank: ++s.heiltraenke; break;
        case BeuteQuestRolle:
            if (gzef_quest_starten) gzef_quest_starten();
            else gfw_debug(1, 4, "Karte: Questrolle ohne Questmodul");
            break;
        case BeuteQuestObjekt: ++s.quest_gegenstaende; break;
        case BeuteFell: ++s.felle; break;
        case BeuteTraene: ++s.traenen; break;
        case BeuteKnochen: ++s.knochen; break;
        case BeuteZauberpilz: ++s.zauberpilze; break;
        case BeuteEi: ++s.eier; break;
        case BeuteSprungfeder: ++s.sprungfedern; break;
        case BeuteGold: ++s.gold; break;
        case BeuteSchluessel: schluessel = true; break;
        default: break;   // unknown codes pick up nothing
        }
        break;
    }
    // Counts every call, even one that found no entry. Once schlange_besiegt has set 3, the third
    // pickup opens the gate at tor.
    --beute_rest;
    if (beute_rest == 0) setze_inhalt(tor, TorAuf);
    spieler_speichern();
}

int WeltKarte::beute_an(const KartenPos& p) const
{
    for (const BeuteEintrag& e : beute)
        if (e.pos == p) return e.code;
    return BeuteKeine;
}

void WeltKarte::beute_fallen_lassen(const KartenPos& p)
{
    const Spieler& s = gzef_aktueller_spieler;
    setze_inhalt(p, Boden);

    int r;
    // Without a quest, 1 gives a healing potion, 2 a delay potion and anything else gold, but a
    // chest forces 3 so it always takes the content branch. With a quest, 3 or 5 take that branch;
    // for example r = 5 after MonsterLab yields a pelt.
    if (!quest_laeuft()) {
        r = zef_zufall(3);
        if (ist_truhe(gzef_letzter_kachelinhalt)) r = 3;   // no further draw
    } else {
        r = zef_zufall(6);
    }

    int code = BeuteGold;
    if (r == 1) {
        code = BeuteHeiltrank;
    } else if (r == 2) {
        code = BeuteVerzoegertrank;
    } else if (r == 3 || r == 5) {
        if (gzef_letzter_kachelinhalt == MonsterBruch) {
            static const int umgedeutet[5] = {MonsterBurg, MonsterLab, MonsterWall, MonsterPilz, MonsterClock2};
            gzef_letzter_kachelinhalt = umgedeutet[zef_zufall(5)];
        }
        switch (gzef_letzter_kachelinhalt) {
        case MonsterBurg: code = BeuteKnochen; break;
        case MonsterLab: code = BeuteFell; break;
        case MonsterWall: code = BeuteTraene; break;
        case MonsterPilz: code = BeuteZauberpilz; break;
        case MonsterClock: case MonsterClock2: code = BeuteSprungfeder; break;
        case SchlangeSchlaeft: case SchlangeWach: case SchlangeKoerper: code = BeuteEi; break;
        case Truhe: case TruheRechts:
            // The quest scroll comes only while no quest runs, quest_vergeben is still false and
            // not all seven quest bits of 0x7f are set; otherwise the drop is gold.
            if (quest_laeuft() || quest_vergeben || (s.erledigte_quests & 0x7f) == 0x7f) {
                code = BeuteGold;
            } else {
                quest_vergeben = true;
                code = BeuteQuestRolle;
            }
            break;
        case Sack: case Fass:
            // A quest item drops only while a quest runs and the player holds none.
            code = (!quest_laeuft() || s.quest_gegenstaende != 0) ? BeuteGold : BeuteQuestObjekt;
            break;
        default: code = BeuteGold; break;
        }
    }
    // r = 0 or 4 (and anything else): gold
    beute.push_back(BeuteEintrag{p, code});
    setze_inhalt(p, Beute);
}

void WeltKarte::sieg_beute()
{
    // Read before dropping, since the drop turns ziel into Beute. A chest spans two tiles, so its
    // other half gets loot too.
    const int kain = inhalt(ziel);
    beute_fallen_lassen(ziel);
    if (kain == Truhe) beute_fallen_lassen(KartenPos(ziel.i + 1, ziel.j));
    else if (kain == TruheRechts) beute_fallen_lassen(KartenPos(ziel.i - 1, ziel.j));
}

void WeltKarte::objekt_nach_spiel()
{
    // Only one wreck is kept. The first call breaks the object at ziel and remembers it, using the
    // left half for a chest. While a wreck is remembered, a call clears that wreck to ground
    // instead and leaves the object at ziel untouched.
    if (inhalt(ziel) == Tuer) {
        setze_inhalt(ziel, Boden);
        return;
    }
    if (kaputt == KartenPos::keine()) {
        switch (inhalt(ziel)) {
        case Truhe:
            setze_inhalt(ziel, TruheKaputt);
            setze_inhalt(ziel.i + 1, ziel.j, TruheRechtsKaputt);
            kaputt = ziel;
            break;
        case TruheRechts:
            setze_inhalt(ziel, TruheRechtsKaputt);
            setze_inhalt(ziel.i - 1, ziel.j, TruheKaputt);
            kaputt = KartenPos(ziel.i - 1, ziel.j);
            break;
        case Sack: setze_inhalt(ziel, SackKaputt); kaputt = ziel; break;
        case Fass: setze_inhalt(ziel, FassKaputt); kaputt = ziel; break;
        default: break;
        }
        return;
    }
    if (inhalt(kaputt) == TruheKaputt) setze_inhalt(kaputt.i + 1, kaputt.j, Boden);
    setze_inhalt(kaputt, Boden);
    kaputt = KartenPos::keine();
}

void WeltKarte::schluessel_fallen_lassen()
{
    // Each row from the left up to and including the first run of wall or door tiles:
    // the first room and the dividing wall.
    for (int j = 1; j < AnzahlZeilen; ++j) {
        bool in_wand = false;
        for (int i = 1; i < AnzahlSpalten; ++i) {
            const int kain = inhalt(i, j);
            // Example: a row with floor in columns 1 to 4, wall at 5 and floor at 6 reveals
            // columns 1 to 5 and stops at 6.
            if (kain == Wand || kain == Tuer) in_wand = true;
            else if (in_wand) break;
            kachelinhalt(i, j).sichtbar = true;
        }
    }
    // The key lies at ziel; picking it up sets schluessel.
    setze_inhalt(ziel, Beute);
    beute.push_back(BeuteEintrag{ziel, BeuteSchluessel});
}

void WeltKarte::schlange_wecken()
{
    // Reveals every tile except those in row 0 and column 0, then wakes only the first sleeping
    // snake, scanning column by column.
    for (int j = 1; j < AnzahlZeilen; ++j)
        for (int i = 1; i < AnzahlSpalten; ++i) kachelinhalt(i, j).sichtbar = true;
    for (int i = 0; i < AnzahlSpalten; ++i) {
        for (int j = 0; j < AnzahlZeilen; ++j) {
            if (inhalt(i, j) == SchlangeSchlaeft) {
                setze_inhalt(i, j, SchlangeWach);
                return;
            }
        }
    }
}

void WeltKarte::schlange_besiegt()
{
    // Scans the 3x3 around ziel column by column. The first three snake tiles found drop loot, the
    // fourth becomes a closed gate with three pickups left to open it, and any further ones are
    // ignored.
    int gefunden = 0;
    for (int di = -1; di <= 1; ++di) {
        for (int dj = -1; dj <= 1; ++dj) {
            const int i = ziel.i + di, j = ziel.j + dj;
            if (!im_gitter(i, j) || !ist_schlange(inhalt(i, j))) continue;
            ++gefunden;
            if (gefunden <= 3) {
                beute_fallen_lassen(KartenPos(i, j));
            } else if (gefunden == 4) {
                setze_inhalt(i, j, TorZu);
                tor = KartenPos(i, j);
                beute_rest = 3;
            }
        }
    }
}

void WeltKarte::am_ziel_merken(int plus, int neue_stufe)
{
    // Adds plus to the counter of ziel's tile and overwrites its stage; zuruecksetzen restores 0
    // and -1.
    Kachel& k = kachelinhalt(ziel.i, ziel.j);
    k.zaehler += plus;
    k.stufe = neue_stufe;
}
