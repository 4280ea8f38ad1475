#pragma once
// TransformWatch: told at once whenever its transform or one above it changes, so that a
// watcher (a physics body) costs nothing while the transform stands still.

namespace qb {

enum class TransformChange {
    Pose,    // a local position, rotation or scale, here or above
    Parent,  // a new parent, here or above: what the transform hangs from may differ
};

class TransformWatch {
  public:
    // Runs inside the change: it must only take note, never touch transforms.
    virtual void transformChanged(TransformChange change) = 0;

  protected:
    ~TransformWatch() = default;
};

}  // namespace qb
