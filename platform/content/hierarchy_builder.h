// Makes scene objects from templates (".prefab") and scenes (".scene"). A template is one node, and a scene
// is {"children": [its roots]}:
//
//   {"name": "Panel", "active": true, "template": "Assets/UI/Frame.prefab",
//    "components": {"Transform": {"localPosition": [0, 1, 0]},
//                   "Button": {"targetGraphic": "./Icon", "onClick": [["/#Menu", "Close"]]}},
//    "children": [{"name": "Icon", "components": {"Image": {"sprite": "Assets/UI/ok.png"}}}]}
//
// A reference that begins with "/" starts at the file's root, and one that begins with "." at its own node.
// "#Class" picks a component; without it, the member's type does.
#pragma once

#include "content/importer.h"
#include "scene/scene_object.h"

namespace vorn {

// The scene's roots, which are in no scene yet.
std::vector<Ref<SceneObject>> BuildScene(Import& import);

}  // namespace vorn
