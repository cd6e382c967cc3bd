// Files, folders and the system clipboard for tool scripts, and a component that counts the vertices and
// triangles of a test model.
#pragma once

#include "base/delegate.h"
#include "scene/behaviour.h"

namespace vorn {

class FileDialogUtil final : public Object {
public:
    using FinishCallBack = Action<LuaByteBuffer>;

    // The phone has no file dialogs: each does nothing and never calls back.
    static void openReadMVGDialog(const FinishCallBack& /*finishCallBack*/) {}
    static void openWriteMVGDialog(const FinishCallBack& /*finishCallBack*/, int /*formatEnum*/) {}
    static void openReadLuaFileDialog(const FinishCallBack& /*finishCallBack*/) {}
    static void openReadFileDialog(const FinishCallBack& /*finishCallBack*/) {}
    static void openSaveFileDialog(const FinishCallBack& /*finishCallBack*/) {}

    // The bytes of the file, or none when there is no such file. An empty name is an error.
    static std::string ReadFile(const std::string& fileName);
    // Creates or replaces the file. No name, or an empty one, does nothing.
    static void WriteFile(const std::optional<std::string>& fileName, const std::string& data);
    // The names directly in the folder, each followed by a line feed; nil when there is no such folder.
    static std::optional<std::string> GetDirectoryFilesStr(const std::string& path);
    static std::optional<std::string> GetDirectoryFoldersStr(const std::string& path);
    // With its missing parents.
    static void CreateFolder(const std::string& path);

    static void Describe(Class<FileDialogUtil>& type);
};

// The clipboard plug-in of the phone.
class SystemClipboard final : public Object {
public:
    static void SetText(const std::string& text);
    static std::string GetText();

    static void Describe(Class<SystemClipboard>& type);
};

// What its hierarchy holds, counted once when it is made.
class MeshViewer final : public Behaviour {
public:
    static void Describe(Class<MeshViewer, Behaviour>& type);

    int vertexCount = 0;
    int triangleCount = 0;

private:
    void Awake() override;
    void Count(const SceneObject& node);
};

}  // namespace vorn
