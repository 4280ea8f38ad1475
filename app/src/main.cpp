/*
 * Records the start first, then runs the program with the arguments after argv[0].
 */
#include "game_app.h"
#include "start_clock.h"

int main(int argc, char** argv) {
    qb::app::markProcessStart();
    return qb::app::run({argv + 1, argv + argc});
}
