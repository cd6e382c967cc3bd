// The members of a SkeletonPlayback that scripts and templates see, for the .cpp of a class that derives from
// it.
#pragma once

#include "base/types/class.h"
#include "skeleton/skeleton_playback.h"

namespace vorn::skeleton {

// The members that scripts and templates see, for a class that derives from SkeletonPlayback.
template <class T, class Base>
void DescribePlayback(Class<T, Base>& type) {
    type.Property(
            "skeletonData", [](const T& self) { return self.GetSkeletonData(); },
            [](T& self, const Ref<SkeletonData>& data) { self.SetSkeletonData(data); }, Stored)
        .Field("initialSkinName", &T::initialSkinName, Stored)
        .Property("Skeleton", [](T& self) { return self.PreparedSkeleton(); })
        .Property("valid", [](T& self) { return self.IsPreparedValid(); })
        .Method(
            "Initialize", [](T& self, bool overwrite) { self.Initialize(overwrite); }, Names("overwrite"))
        .Method("ClearState", [](T& self) { self.ClearState(); })
        .Event("UpdateWorld", &T::UpdateWorld)
        .Event("OnPostProcessVertices", &T::OnPostProcessVertices);
}

// And those of one that animates it: the state, the starting animation and the update callbacks.
template <class T, class Base>
void DescribeAnimating(Class<T, Base>& type) {
    type.Field("startingAnimation", &T::startingAnimation, Stored)
        .Field("startingLoop", &T::startingLoop, Stored)
        .Field("timeScale", &T::timeScale, Stored)
        .Property("AnimationState", [](T& self) { return self.PreparedAnimationState(); })
        .Event("UpdateLocal", &T::UpdateLocal)
        .Event("UpdateComplete", &T::UpdateComplete);
}

}  // namespace vorn::skeleton
