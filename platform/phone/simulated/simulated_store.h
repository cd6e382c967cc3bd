// The store, simulated. It sells at the catalogue's prices, and keeps each open purchase as a file below the
// persistent data folder.
#pragma once

#include "phone/simulated/simulation.h"
#include "phone/store.h"

namespace vorn {

class SimulatedStore final : public StoreService, SimulatedService {
public:
    SimulatedStore() : SimulatedService("store") {}

    void Initialize(Ref<StoreListener> listener, ProductCatalogue catalogue) override;

private:
    class Controller;
    class Extensions;

    void FinishInitializing();

    Ref<Controller> m_starting;
};

}  // namespace vorn
