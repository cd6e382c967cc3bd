// Small components that fit the engine's text and image displays to the game: a world text sized to a width
// budget, a world text filled with a localised string, a distance-field UI text given the shared icons, a UI
// text revealed one character at a time, and a raw image that loads its locale's picture.
#pragma once

#include "base/maths/color.h"
#include "graphics/shader_properties.h"
#include "scene/behaviour.h"

namespace vorn {

class PropertyBlock;
class RawImage;
class Renderer;
class Text;

namespace distance_text {
class SpriteSet;
class TextMesh;
}  // namespace distance_text

class WorldTextAdapter final : public Behaviour {
public:
    std::string GetText() const;
    void SetText(const std::optional<std::string>& value) { SetTextEx(value); }
    // At the preferred size when it fits the budget, else smaller in proportion, down to the least size.
    void SetTextEx(const std::optional<std::string>& str);
    // Into its own property block, so that the shared material stays as it is.
    void SetOutline(Color c);

    static void Describe(Class<WorldTextAdapter, Behaviour>& type);

    int preferFontSize = 40;
    int minFontSize = 2;
    // In advance units at the preferred size.
    int maxLen = 300;
    Color m_Outline{0, 0, 0, 0};

protected:
    void Awake() override;

private:
    Ref<distance_text::TextMesh> m_textMesh;
    Ref<Renderer> m_renderer;
    Ref<PropertyBlock> m_block;
    PropertyId m_outlineId{"_OutlineColor"};
};

class WorldTextHelper final : public Behaviour {
public:
    enum class TextType { Static = 0 };

    static void Describe(Class<WorldTextHelper, Behaviour>& type);

    TextType type = TextType::Static;
    std::string textName;

protected:
    void Start() override;
};

class UIDistanceTextAdapter final : public Behaviour {
public:
    static constexpr std::string_view kRichIcons = "Assets/Art/Text/SpriteAssets/RichIcons.asset";

    static void Describe(Class<UIDistanceTextAdapter, Behaviour>& type);

protected:
    void Awake() override;

private:
    // Loaded by the first adapter that finds it; until then each one tries again.
    static Ref<distance_text::SpriteSet>& SharedIcons();
};

class UITypewriter final : public Behaviour {
public:
    void StartWriter(const std::optional<std::string>& totalString);
    // Shows it all at once; the finish callback is not called.
    void FinishWriter();
    void RegisterOnFinish(const Action<>& onFinish) { onPlayFinish = onFinish; }

    static void Describe(Class<UITypewriter, Behaviour>& type);

    // The seconds between two characters, whatever the name says.
    float charsPerSecond = 0.2f;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(std::string text);
    void Finish();

    Ref<Text> m_text;
    std::string m_totalString;
    // In characters, not bytes.
    int m_totalLength = 0;
    int m_position = 0;
    float m_elapsed = 0;
    bool m_writing = false;
    Action<> onPlayFinish;
};

class RawImageHelper final : public Behaviour {
public:
    static void Describe(Class<RawImageHelper, Behaviour>& type);

    bool isLocaleImage = false;
    // The default locale's asset, whose "_cn" gives way to the present locale's.
    std::string defaultLocalePath;
    bool setNativeSize = true;

protected:
    void Start() override;

private:
    Ref<RawImage> m_rawImage;
};

}  // namespace vorn
