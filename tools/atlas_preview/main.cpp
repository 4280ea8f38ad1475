// atlas_preview <output folder>: writes atlas.png (the icon atlas), sprites.png (each sprite
// on a dark tile), showcase.png (the sprites in use on a mock screen) and meshes.png (every kitchen
// mesh in the order of KitchenMesh, five to a row).
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/art/icons.h"
#include "game/art/kitchen_meshes.h"
#include "mesh_sheet.h"
#include "png_file.h"
#include "showcase.h"

namespace {

bool save(const std::filesystem::path& path, const quibbo::preview::Picture& picture) {
    const std::string failure =
        quibbo::preview::writePng(path, picture.width, picture.height, picture.rgba);
    if (!failure.empty()) {
        std::fprintf(stderr, "atlas_preview: cannot write %s: %s\n", path.c_str(), failure.c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: atlas_preview <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "atlas_preview: cannot make %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    std::vector<std::shared_ptr<const qb::Mesh>> meshes;
    std::vector<const qb::Mesh*> drawn;
    for (int k = 0; k < quibbo::kKitchenMeshCount; ++k) {
        meshes.push_back(quibbo::kitchenMesh(static_cast<quibbo::KitchenMesh>(k)));
        drawn.push_back(meshes.back().get());
    }
    const qb::SpriteAtlas& atlas = quibbo::iconAtlas();
    bool ok = save(folder / "atlas.png", quibbo::preview::straightAlpha(atlas));
    ok = save(folder / "sprites.png", quibbo::preview::spriteSheet(atlas, 1)) && ok;
    ok = save(folder / "showcase.png", quibbo::preview::showcase(atlas)) && ok;
    ok = save(folder / "meshes.png", quibbo::preview::meshSheet(drawn, 256, 5)) && ok;
    return ok ? 0 : 1;
}
