// Objects: lifecycle hooks, creation and template copies, destruction, scene ownership, finding.
#include <algorithm>
#include <functional>
#include <utility>

#include "clone_context.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace qb {

namespace {
// Visits a parent before its children. The child list is read after root's own visit, so children
// that this visit adds to root are walked too.
void forSubtree(GameObject& root, const std::function<void(GameObject&)>& visit) {
    visit(root);
    // Copy: a hook may reparent children while we walk.
    const std::vector<Transform*> children = root.transform().children();
    for (Transform* child : children) forSubtree(child->gameObject(), visit);
}
}  // namespace

// ---- lifecycle

void Engine::wakeComponent(Component& c) {
    GameObject& object = *c.owner_;
    if (c.destroyPending_ || !object.activeInHierarchy_) return;
    // The flag is set before the call, so an awake() that deactivates and reactivates its own
    // object does not run a second time.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Everything is tested again because awake() may have disabled the component, deactivated the
    // object or destroyed either.
    if (c.enabled_ && !c.enabledCalled_ && object.activeInHierarchy_ && !c.destroyPending_) {
        c.enabledCalled_ = true;
        c.onEnable();
        // start() waits for runPendingStarts. Disabling and enabling before then queues the
        // component twice; the started_ test there drops the second entry.
        if (!c.started_) pendingStarts_.emplace_back(c);
    }
}

void Engine::disableComponent(Component& c) {
    // Pairs each onDisable with an earlier onEnable: a component that was never enabled, or is
    // already disabled, gets no call.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.onDisable();
}

void Engine::wake(GameObject& root) {
    if (awakeDeferred()) {
        // While deferred, objects are only noted, whatever their state; endDeferAwake checks
        // whether they are active when it drains the queue.
        forSubtree(root, [this](GameObject& o) { awakeQueue_.push_back(&o); });
        return;
    }
    forSubtree(root, [this](GameObject& o) {
        if (!o.activeInHierarchy_) return;
        // Walks by index because awake() and onEnable() may add components, which can move the
        // vector's storage.
        for (std::size_t i = 0; i < o.components_.size(); ++i) wakeComponent(*o.components_[i]);
    });
}

void Engine::sleep(GameObject& root) {
    forSubtree(root, [this](GameObject& o) {
        // An onDisable earlier in the walk may have reactivated this object, which then must keep
        // running.
        if (o.activeInHierarchy_) return;
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            disableComponent(c);
            // Routines end here and not in disableComponent, so switching off a single component
            // does not stop them through this path.
            routines_.stopAllOf(c.handle());
        }
    });
}

void Engine::endDeferAwake() {
    // Deferrals nest and only the outermost drains the queue: an instantiate inside a scene
    // builder takes the count from 2 to 1 and returns, then the builder's own end reaches 0.
    if (--deferAwake_ > 0) return;
    // The queue is emptied before any hook runs, since a hook may instantiate and so fill and
    // drain it again. An object gone by its turn yields a null Ref.
    std::vector<Ref<GameObject>> queue(awakeQueue_.begin(), awakeQueue_.end());
    awakeQueue_.clear();
    for (Ref<GameObject>& ref : queue) {
        GameObject* o = ref.get();
        if (!o || !o->activeInHierarchy_) continue;
        // An object is queued once for each component attached, so it can come up repeatedly;
        // awoken_ and enabledCalled_ make the repeats do nothing.
        for (std::size_t i = 0; i < o->components_.size(); ++i) wakeComponent(*o->components_[i]);
    }
}

// ---- creation and template copies

GameObject& Engine::createObject(std::string name, Transform* parent) {
    return activeScene_->createObject(std::move(name), parent);
}

// Copies parents before children and needs an active CloneContext, which the instantiate overloads
// open. Each object and component is entered there as original to copy, so that remap() can
// redirect references once the whole tree exists.
GameObject& Engine::copySubtree(const GameObject& original, Transform* parent, Scene& into) {
    GameObject& copy = into.createObject(original.name_);
    copy.tag_ = original.tag_;
    copy.activeSelf_ = original.activeSelf_;
    copy.transform_.setLocalPosition(original.transform_.localPosition());
    copy.transform_.setLocalRotation(original.transform_.localRotation());
    copy.transform_.setLocalScale(original.transform_.localScale());
    if (parent) copy.transform_.setParent(parent, false);
    // activeSelf_ was written directly, without setActive, so the cached state must be worked out
    // here, after the parent is known.
    copy.refreshActiveInHierarchy();
    auto* context = detail::CloneContext::active();
    context->copies[original.handle()] = copy.handle();
    for (const auto& c : original.components_) {
        // A component already marked for destruction is left out of the copy.
        if (c->destroyPending_) continue;
        std::unique_ptr<Component> clone = c->clone();
        context->copies[c->handle()] = clone->handle();
        copy.attach(std::move(clone));
    }
    for (Transform* child : original.transform_.children())
        copySubtree(child->gameObject(), &copy.transform_, into);
    return copy;
}

GameObject& Engine::instantiate(const GameObject& original) {
    return instantiate(original, original.transform_.position(), original.transform_.rotation());
}

GameObject& Engine::instantiate(const GameObject& original, const glm::vec3& position,
                                const glm::quat& rotation) {
    // Hooks wait until the copy is complete, its references are remapped and its pose is set, so
    // awake() sees the final object.
    beginDeferAwake();
    GameObject* copy;
    {
        // The context closes before endDeferAwake, so references copied by awake() hooks are not
        // collected with the template's.
        detail::CloneContext context;
        copy = &copySubtree(original, nullptr, *activeScene_);
        context.remap();
    }
    copy->transform_.setPosition(position);
    copy->transform_.setRotation(rotation);
    endDeferAwake();
    return *copy;
}

GameObject& Engine::instantiate(const GameObject& original, Transform& parent) {
    beginDeferAwake();
    GameObject* copy;
    {
        detail::CloneContext context;
        // The copy joins the parent's scene, which may be the persistent one, and keeps the
        // original's local pose.
        copy = &copySubtree(original, &parent, parent.gameObject().scene());
        context.remap();
    }
    endDeferAwake();
    return *copy;
}

// ---- destruction

void Engine::destroy(GameObject& object, double delaySeconds) {
    // The due time is in game time: at time 10 a delay of 3 is carried out by the endFrame that
    // reaches 13. Zero or a negative delay marks the object now.
    if (delaySeconds > 0.0) {
        delayedDestroys_.emplace_back(time_.time + delaySeconds, Ref<GameObject>(object));
        return;
    }
    // Only marks the subtree. Frame hooks and searches skip it from here on, while the memory
    // stays until freeDestroyed, so walks in progress remain valid.
    forSubtree(object, [](GameObject& o) { o.destroyPending_ = true; });
    destroysPending_ = true;
    objectsChanged();
}

void Engine::destroy(Component& component) {
    component.destroyPending_ = true;
    destroysPending_ = true;
    objectsChanged();
}

// Says goodbye to a whole subtree: first every onDisable, then every onDestroy.
void Engine::destroyNow(GameObject& root) {
    objectsChanged();
    // The list is complete before the first hook runs, and nothing is freed here, so hooks may
    // reparent objects without upsetting the two passes.
    std::vector<Component*> all;
    forSubtree(root, [&](GameObject& o) {
        o.destroyPending_ = true;
        for (auto& c : o.components_) all.push_back(c.get());
    });
    for (Component* c : all) {
        disableComponent(*c);
        routines_.stopAllOf(c->handle());
    }
    for (Component* c : all)
        if (c->awoken_) {
            // Cleared first so that a later visit cannot repeat onDestroy. A component whose
            // awake() never ran gets no onDestroy either.
            c->awoken_ = false;
            c->onDestroy();
        }
}

void Engine::freeDestroyed() {
    // onDestroy may destroy more, so go until nothing is left.
    if (destroysPending_) frameComponentsChanged();
    while (destroysPending_) {
        // Cleared before the pass, so that a destroy() call from a hook sets it again and brings
        // another round.
        destroysPending_ = false;
        for (Scene* scene : {persistent_.get(), activeScene_.get()}) {
            std::vector<GameObject*> roots;
            // Index loop: onDestroy hooks may create objects.
            for (std::size_t k = 0; k < scene->objects_.size(); ++k) {
                GameObject* o = scene->objects_[k].get();
                const Transform* parent = o->transform_.parent();
                // Only the topmost doomed object is taken: with a doomed parent and child, the
                // parent alone becomes a root and destroyNow reaches the child.
                if (o->destroyPending_ && (!parent || !parent->gameObject().destroyPending_))
                    roots.push_back(o);
                auto& components = o->components_;
                for (std::size_t i = 0; i < components.size(); ++i) {
                    Component& c = *components[i];
                    // Components of a doomed object are left to destroyNow, which would otherwise
                    // say goodbye to them a second time.
                    if (!c.destroyPending_ || o->destroyPending_) continue;
                    disableComponent(c);
                    routines_.stopAllOf(c.handle());
                    if (c.awoken_) c.onDestroy();
                }
                std::erase_if(components, [&](const auto& c) {
                    return c->destroyPending_ && !o->destroyPending_;
                });
            }
            std::vector<Ref<GameObject>> rootRefs(roots.begin(), roots.end());
            // All goodbyes run while the hierarchy is still linked. Then the roots, which may hang
            // under survivors, are unlinked, and last the objects are freed.
            for (auto& ref : rootRefs)
                if (ref) destroyNow(*ref);
            for (auto& ref : rootRefs)
                if (ref) ref->transform_.unlink();
            std::erase_if(scene->objects_, [](const auto& o) { return o->destroyPending_; });
        }
    }
}

// ---- which scene owns an object

void Engine::setSceneOfSubtree(GameObject& root, Scene& scene) {
    // Changes only the scene pointer. Ownership follows in relocateObjects, because moving list
    // entries now could upset a walk over objects_.
    forSubtree(root, [&](GameObject& o) { o.scene_ = &scene; });
    relocationsPending_ = true;
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    // Climbs to the top, so that naming a child keeps its whole tree together in the persistent
    // scene.
    Transform* root = &object.transform_;
    while (root->parent()) root = root->parent();
    setSceneOfSubtree(root->gameObject(), *persistent_);
}

void Engine::adoptIntoParentScene(GameObject& object) {
    if (const Transform* parent = object.transform_.parent())
        setSceneOfSubtree(object, *parent->gameObject().scene_);
}

void Engine::relocateObjects() {
    // Runs at every frame's end: without a scene change to apply it must not cost a walk.
    if (!std::exchange(relocationsPending_, false)) return;
    for (Scene* from : {persistent_.get(), activeScene_.get()}) {
        Scene* to = from == persistent_.get() ? activeScene_.get() : persistent_.get();
        auto& objects = from->objects_;
        bool moved = false;
        for (auto& o : objects)
            if (o->scene_ == to) {
                // The move leaves a null entry behind, which the erase below removes before anyone
                // else walks the list.
                to->objects_.push_back(std::move(o));
                moved = true;
            }
        if (!moved) continue;
        std::erase_if(objects, [](const auto& o) { return !o; });
        // Both cached hook lists must be rebuilt, or the old scene would go on calling components
        // it no longer owns.
        frameComponentsChanged();
    }
}

// ---- finding

void Engine::forEachActiveObject(const std::function<bool(GameObject&)>& visit) const {
    // The active scene comes first, so a lookup by name or tag prefers its objects to persistent
    // ones. A visit that returns false ends the whole search.
    for (const Scene* scene : {activeScene_.get(), persistent_.get()})
        for (const auto& o : scene->objects_)
            if (o->activeInHierarchy_ && !o->destroyPending_)
                if (!visit(*o)) return;
}

GameObject* Engine::find(std::string_view name) const {
    GameObject* found = nullptr;
    forEachActiveObject([&](GameObject& o) {
        if (o.name_ == name) found = &o;
        return !found;
    });
    return found;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachActiveObject([&](GameObject& o) {
        if (o.tag_ == tag) found = &o;
        return !found;
    });
    return found;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    forEachActiveObject([&](GameObject& o) {
        if (o.tag_ == tag) found.push_back(&o);
        return true;
    });
    return found;
}

}  // namespace qb
