/*
 * Builds two lists of type descriptors: the callback types that can be constructed from Lua
 * functions, and pairs that lead further types to members of the first list. The delegate factory
 * walks the first list when it registers and keys its creators by these pointers; it turns to the
 * pairs only when a requested type has no creator of its own. Both functions return new vectors of
 * pointers that own nothing. The factory's lookups compare addresses, so an entry has to be the
 * same descriptor object that a request for that type will carry.
 */
#include "binding/callback_types.h"

#include "audio/sound_instance.h"
#include "base/maths/vector.h"
#include "base/operation.h"
#include "gestures/touch_input.h"
#include "graphics/camera.h"
#include "graphics/renderer.h"
#include "host/application.h"
#include "lists/cell_scroller.h"
#include "lists/list_view.h"
#include "playables/director.h"
#include "resources/async_load_result.h"
#include "scene/scene_manager.h"
#include "sdk/kepra_sdk_helper.h"
#include "sdk/social_login_sdk.h"
#include "skeleton/skeleton_renderer.h"
#include "skeleton/ui_skeleton.h"
#include "timeline/animator_playable_command.h"
#include "tween/tween.h"
#include "ui/drag/vorn_drag.h"
#include "ui/lists/scroll_rect_data_source.h"
#include "ui/richtext/emoji_input_field.h"
#include "ui/richtext/emoji_text.h"
#include "ui/ring/scroll_rect_bender_3d.h"
#include "uikit/canvas/canvas.h"
#include "uikit/controls/input_field.h"
#include "uikit/controls/toggle.h"
#include "uikit/layout/layout.h"
#include "uikit/rect_transform.h"
#include "uikit/text/font.h"
#include "video/video_player.h"

namespace vorn {

// A widget's own, which the widget describes: its class stands above this folder.
class ToggleEx;

namespace {

// Fetches a descriptor that other code must have created already, instead of obtaining it through
// TypeOf. It serves the callback that takes a ToggleEx, a class that is only declared above, so
// nothing here can use its members. The lookup goes by the typeid of the callback type, which
// works without the definition of ToggleEx.
template <class Callback>
const Type& DescribedElsewhere() {
    const Type* type = Type::Find(typeid(Callback));
    // Find gives null while the type is not described, so the check has to come before the
    // dereference. The throw turns a wrong start-up order into an error that ends the registration
    // before the factory has added its first creator.
    if (!type) throw Error("a callback type is used before its class is described");
    return *type;
}

}  // namespace

// The class that describes the ToggleEx listener has to be described before this is called;
// otherwise the call throws and no list comes back, not even the entries that precede it.
std::vector<const Type*> CallbackTypes() {
    using std::string;
    // Entries are told apart by their C++ type, not by their signature: the text in the last
    // entry's template arguments makes it a different type from Action<Ref<SceneObject>>, with a
    // key of its own in the factory. The result type matters when a script passes no function,
    // since the factory's default callback then answers by it, for example false for
    // Func<bool(float)>.
    return {
        &TypeOf<Action<>>(),
        &TypeOf<Listener<>>(),
        &TypeOf<Predicate<int>>(),
        &TypeOf<Action<int>>(),
        &TypeOf<Action<string>>(),
        &TypeOf<Action<Ref<SceneObject>>>(),
        &TypeOf<Action<string, string>>(),
        &TypeOf<Action<string, bool>>(),
        &TypeOf<Comparison<int>>(),
        &TypeOf<Func<int(int)>>(),
        &TypeOf<Func<bool(float)>>(),
        &TypeOf<AsyncLoadCallback>(),
        &TypeOf<InputField::OnValidateInput>(),
        &TypeOf<Action<Ref<PointerEvent>>>(),
        &TypeOf<Action<int, Ref<ScrollRectBender3DSlot>>>(),
        &TypeOf<Action<Ref<ScrollRectBender3DSlot>>>(),
        &TypeOf<Action<Ref<ScrollRectBender3DSlot>, bool>>(),
        &TypeOf<Func<int()>>(),
        &TypeOf<Action<Ref<RenderTexture>>>(),
        &TypeOf<TweenCallback>(),
        &TypeOf<TweenLoopCallback>(),
        &TypeOf<Camera::DrawHandler>(),
        &TypeOf<Application::AdvertisingIdHandler>(),
        &TypeOf<Application::MemoryWarningHandler>(),
        &TypeOf<Application::LogLineHandler>(),
        &TypeOf<Action<bool>>(),
        &TypeOf<Func<bool()>>(),
        &TypeOf<Action<Ref<Operation>>>(),
        &TypeOf<Listener<string>>(),
        &TypeOf<Listener<bool>>(),
        &TypeOf<Listener<float>>(),
        &TypeOf<Listener<Vector2>>(),
        &TypeOf<Canvas::RenderCallback>(),
        &TypeOf<RectTransform::LayoutAppliedHandler>(),
        &TypeOf<Layout::LayoutProperty>(),
        &TypeOf<Action<int, Ref<Toggle>>>(),
        &TypeOf<Action<Variant>>(),
        &TypeOf<Action<LuaByteBuffer>>(),
        &TypeOf<Action<Ref<lists::ListView>, Ref<lists::ListItem>>>(),
        &TypeOf<lists::ItemProvider>(),
        &TypeOf<Action<Ref<lists::ListItem>, Variant>>(),
        &TypeOf<SocialLoginSDK::LoginResultDelegate>(),
        &TypeOf<KepraSDKHelper::KepraSDKLoginResultDelegate>(),
        &TypeOf<Listener<Ref<PointerEvent>>>(),
        &TypeOf<Font::RebuildCallback>(),
        &TypeOf<Action<Ref<Font>>>(),
        &TypeOf<VideoPlayer::EventHandler>(),
        &TypeOf<VideoPlayer::ErrorHandler>(),
        &TypeOf<VideoPlayer::TimeHandler>(),
        &TypeOf<VideoPlayer::FrameHandler>(),
        &TypeOf<Action<Ref<Director>>>(),
        &TypeOf<Predicate<Ref<AnimatorPlayableCommand>>>(),
        &TypeOf<Action<Ref<AnimatorPlayableCommand>>>(),
        &TypeOf<Comparison<Ref<AnimatorPlayableCommand>>>(),
        &TypeOf<skeleton::UISkeleton::AnimationStateDelegate>(),
        &TypeOf<skeleton::UpdateBonesDelegate>(),
        &TypeOf<skeleton::MeshGeneratorDelegate>(),
        &TypeOf<skeleton::SkeletonRenderer::SkeletonRendererDelegate>(),
        &TypeOf<skeleton::SkeletonRenderer::InstructionDelegate>(),
        &TypeOf<ScrollRectDataSource::GetCellViewDelegate>(),
        &TypeOf<ScrollRectDataSource::GetCellViewSizeDelegate>(),
        &TypeOf<ScrollRectDataSource::GetNumberOfCellsDelegate>(),
        &TypeOf<Action<Ref<lists::CellScroller>, Ref<lists::CellView>>>(),
        &TypeOf<Action<Ref<lists::CellScroller>, Ref<lists::GridCellView>>>(),
        &TypeOf<lists::CellViewVisibilityChangedDelegate>(),
        &TypeOf<lists::CellViewWillRecycleDelegate>(),
        &TypeOf<lists::CellViewRecycledDelegate>(),
        &TypeOf<lists::ScrolledDelegate>(),
        &TypeOf<lists::SnappedDelegate>(),
        &TypeOf<lists::ScrollingChangedDelegate>(),
        &TypeOf<lists::TweeningChangedDelegate>(),
        &TypeOf<Action<int, Ref<SceneObject>>>(),
        &TypeOf<Func<Ref<SceneObject>(int)>>(),
        &TypeOf<EmojiText::CreateCallback>(),
        &TypeOf<EmojiText::TagsCallback>(),
        &TypeOf<EmojiInputField::OnValidateInput>(),
        &TypeOf<EmojiInputField::OnInputFieldSelectedChange>(),
        &TypeOf<Func<Ref<SceneObject>(Ref<SceneObject>)>>(),
        &TypeOf<Action<gestures::FingerList>>(),
        &TypeOf<Action<Ref<gestures::Finger>>>(),
        &TypeOf<Predicate<Ref<gestures::Finger>>>(),
        &TypeOf<Comparison<Ref<gestures::Finger>>>(),
        &TypeOf<DragListener::Callback>(),
        &TypeOf<SoundCallback>(),
        &TypeOf<Action<int, bool>>(),
        &TypeOf<Listener<unsigned>>(),
        &DescribedElsewhere<Listener<Ref<ToggleEx>, bool>>(),
        &TypeOf<Predicate<Ref<Renderer>>>(),
        &TypeOf<Action<Ref<Renderer>>>(),
        &TypeOf<Comparison<Ref<Renderer>>>(),
        &TypeOf<Action<float>>(),
        &TypeOf<Listener<Scene, LoadSceneMode>>(),
        &TypeOf<Listener<Scene>>(),
        &TypeOf<Listener<Scene, Scene>>(),
        // The battle's effect flight hands back the object that landed.
        &TypeOf<Delegate<void(Ref<SceneObject>), "EffectFly.FinishCallback">>(),
    };
}

// The second type of a pair has to stand in CallbackTypes. The factory follows a pair for one step
// only, so a pair that led to another alias would end in the same error as an unknown type.
std::vector<CallbackAlias> CallbackAliases() {
    // A request for Listener<int>, for example, finds no creator, matches the first pair and runs
    // the creator of Action<int>. The callback is then built from the descriptor of Action<int>,
    // which is why the two signatures have to agree. Listener<string> and Listener<bool> need no
    // pair, because they are registered themselves.
    return {
        // The listener of the events of one integer, which the dropdowns and toggle groups raise.
        {&TypeOf<Listener<int>>(), &TypeOf<Action<int>>()},
        // The cell scroller's data source, which the scroll rect's data source fills.
        {&TypeOf<lists::CellCountFunction>(), &TypeOf<ScrollRectDataSource::GetNumberOfCellsDelegate>()},
        {&TypeOf<lists::CellSizeFunction>(), &TypeOf<ScrollRectDataSource::GetCellViewSizeDelegate>()},
        {&TypeOf<lists::CellViewFunction>(), &TypeOf<ScrollRectDataSource::GetCellViewDelegate>()},
    };
}

}  // namespace vorn
