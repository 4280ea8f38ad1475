/*
 * Keeps one device behind the engine's device service, passes quit requests on to the engine, and
 * finds the service on the running engine.
 */
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"

namespace qb {

DeviceSystem::DeviceSystem(Engine& engine, std::unique_ptr<Device> device) : engine_(&engine) {
    install(std::move(device));
}

void DeviceSystem::install(std::unique_ptr<Device> device) {
    // Null falls back to a DesktopDevice, so device_ is never left empty.
    device_ = device ? std::move(device) : std::make_unique<DesktopDevice>(false);
}

void DeviceSystem::quit() {
    engine_->requestQuit();
}

DeviceSystem& device() {
    DeviceSystem* system = engine().findSystem<DeviceSystem>();
    assert(system && "the engine has no device service");
    return *system;
}

}  // namespace qb
