#include "game_app.h"

int main(int argc, char** argv) {
    return qb::app::run({argv + 1, argv + argc});
}
