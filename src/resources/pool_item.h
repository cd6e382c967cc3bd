// For components that reset themselves when their scene object goes back into an ObjectPool.
#pragma once

namespace vorn {

class IPoolItem {
public:
    virtual void OnRecycle() = 0;

protected:
    ~IPoolItem() = default;
};

}  // namespace vorn
