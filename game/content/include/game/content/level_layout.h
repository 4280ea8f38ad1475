#pragma once
// One level as the data files describe it: the table's cells, where everything stands and the
// known winning moves. Pure data: the level-scene builder turns it into objects.
//
// Cells are 1x1 at integer world (x, z) on a table centred on the origin; a cell's hero stands
// with its centre at (x, 0.5, z), the table top being y = 0. Every table cell lies within
// x, z in [-kTableHalfSize, kTableHalfSize].

#include <optional>
#include <string>
#include <vector>

#include "game/content/moves.h"

namespace quibbo {

inline constexpr int kMaxLevelsPerFile = 10;
inline constexpr int kStarsToWin = 2;
inline constexpr int kMaxStars = 3;  // the HUD's star bar has three steps

// The kitchen props a level can place. Each stands on the cells of its letter in the picture.
enum class PropKind {
    Kettle,   // a solid kettle whose steam covers the next cell towards `facing` while its lid is
              // open (`open` seconds), and not while closed (`closed` seconds); open first
    Mixer,    // a solid mixer whose whisk, over the next cell towards `facing`, spins for `every`
              // seconds (deadly there) and rests for as long (the hero may pass under it)
    Door,     // a microwave door: solid until a button opens it
    Button,   // a pressure button: opens a door, douses flames or uncovers the cake
    Flame,    // burner flames: deadly until a button douses them
    Jam,      // slows the roll inside, and speeds it up on leaving
    Plate,    // flings the hero onto the cake
    Toaster,  // a solid toaster whose slot, the next cell towards `facing`, pops the hero up
    Mover,    // an ant that patrols its row between z = `from` and `to` at `speed`: deadly
    Knife,    // a solid knife block whose cleaver chops the next cell towards `facing` for `for`
              // seconds every `every` seconds (deadly there), the first chop `every` after start
    Teapot,   // a solid teapot that puffs steam over the next cell towards `facing` for `for`
              // seconds every `every` seconds (deadly there), the first puff `every` after start
    Water,    // a sink of water (several cells): the hero that rolls in sinks with a splash
    Ball,     // balls in their bowls (several cells), rolled about by the arrow keys or a stick:
              // solid
};

struct PropLayout {
    char symbol = 0;  // its letter in the picture, 'a' to 'z'
    PropKind kind = PropKind::Jam;
    std::vector<GridCell> cells;  // sorted; one cell except for flames, jam, water and balls
    int line = 0;                 // of its "prop:" line in the file
    Move facing = Move::Down;     // kettle, mixer, toaster
    float open = 2.f;             // kettle, seconds
    float closed = 2.f;           // kettle, seconds
    float every = 4.f;            // mixer: seconds of each phase; knife, teapot: the beat
    float lasts = 0.5f;           // knife, teapot: seconds of each chop or puff ("for=")
    char opens = 0;               // button: the door it opens
    char douses = 0;              // button: the flames it puts out
    bool uncovers = false;        // button: lifts the cover off the cake
    bool spring = false;          // button: the door closes again when the hero steps off
    char toggles = 0;             // button: the door each press swings open or shut
    bool lowers = false;          // button: brings the cake down off its stand while held
    float speed = 1.f;            // mover, cells per second
    int from = 0, to = 0;         // mover, z bounds (cells), from <= to

    GridCell cell() const { return cells.front(); }
    // The cell the steam, the whisk or the slot covers, for the props that reach one.
    GridCell front() const;
    bool reachesFront() const;
    bool solid() const;  // its own cell keeps the hero out: kettle, mixer, toaster, knife,
                         // teapot, ball
    bool timed() const;  // kettle, mixer, mover, knife, teapot: what it does depends on when
                         // the hero comes
    // The table cells where it can hurt the hero: a kettle's or a teapot's steam, a whisk's or a
    // cleaver's cell, an ant's road, the flames, the water; none for the others.
    std::vector<GridCell> strikes() const;
};

// One token of a solution: a move, or extra seconds of waiting.
struct SolutionStep {
    std::optional<Move> move;
    float waitSeconds = 0.f;
};

struct LevelLayout {
    int number = 0;  // the level's 1-based number in the game (1 to 50)
    std::string title;
    std::string tip;  // one line told the first time the level is played, or empty
    std::vector<GridCell> table;  // cells with a table top, sorted by (x, z)
    GridCell hero;                // start cell
    GridCell cake;
    std::vector<GridCell> stars;  // two or three
    std::vector<GridCell> mixers;
    std::vector<GridCell> spatulas;
    std::vector<Move> solution;       // wins with three stars (its moves; the waits are in steps)
    std::vector<SolutionStep> steps;  // the whole solution, in order
    std::vector<PropLayout> props;

    bool hasTable(GridCell cell) const;
    const PropLayout* prop(char symbol) const;
    const PropLayout* propAt(GridCell cell) const;
    bool hasTimedProps() const;
    bool coveredCake() const;  // a button uncovers it
    bool raisedCake() const;   // a button lowers it: it stands high on its stand until then
    const PropLayout* lowerer() const;  // that button, or null
};

// The levels of one level scene, in file order.
struct LevelFile {
    std::string scene;  // "Levels1-10" ... "Levels41-50"
    std::vector<LevelLayout> levels;

    // The level with that number, or null.
    const LevelLayout* find(int number) const;
};

}  // namespace quibbo
