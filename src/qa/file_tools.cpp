/*
 * Gives scripts file, folder and clipboard functions, and counts the geometry under a scene
 * object. The file and folder functions keep no state and work directly on the path they are
 * given; the two listings share one helper. Both clipboard calls go through a single plug-in
 * binding, made at the first use. The mesh counter walks its hierarchy once in Awake and leaves
 * the totals in its fields.
 */
#include "qa/file_tools.h"

#include <filesystem>

#include "base/files.h"
#include "base/types/class.h"
#include "graphics/renderer.h"
#include "models/skinned_mesh_renderer.h"
#include "phone/phone.h"

namespace vorn {
namespace {

// The member pointer chooses between the listing's files and its folders. A folder with no such
// entries gives an empty string, which is different from the missing value for no folder. Two
// files give "a.txt\nb.txt\n".
std::optional<std::string> NamesIn(const std::string& path, std::vector<std::string> FolderListing::*which) {
    if (!IsFolder(path)) return std::nullopt;
    std::string names;
    const FolderListing listing = ListFolder(path);
    for (const std::string& entry : listing.*which) {
        names += std::filesystem::path(entry).filename().string() + "\n";
    }
    return names;
}

// The result of the binding is kept even when it is null, so after a failed first attempt every
// later call throws too.
PhoneClass& ClipboardBridge() {
    // Bound once, for the life of the process.
    static PhoneClass* const bridge = Phone::Instance().Bind(Phone::kClipboardClass);
    if (!bridge) throw Error("the phone has no clipboard plug-in");
    return *bridge;
}

void AddMesh(const Mesh* mesh, int& vertices, int& triangles) {
    if (!mesh) return;
    vertices += static_cast<int>(mesh->Vertices().size());
    // Three indices make a triangle: 36 indices add 12.
    triangles += static_cast<int>(mesh->Indices().size()) / 3;
}

}  // namespace

std::string FileDialogUtil::ReadFile(const std::string& fileName) {
    if (fileName.empty()) throw Error("ReadFile needs a file name");
    // The caller gets the same empty string for a missing file as for an empty one.
    if (!std::filesystem::exists(fileName)) return {};
    // The qualified name is needed: a plain ReadFile would find this member function and call
    // itself.
    return vorn::ReadFile(fileName);
}

void FileDialogUtil::WriteFile(const std::optional<std::string>& fileName, const std::string& data) {
    if (!fileName || fileName->empty()) return;
    ReplaceFile(*fileName, data);
}

std::optional<std::string> FileDialogUtil::GetDirectoryFilesStr(const std::string& path) {
    return NamesIn(path, &FolderListing::files);
}

std::optional<std::string> FileDialogUtil::GetDirectoryFoldersStr(const std::string& path) {
    return NamesIn(path, &FolderListing::folders);
}

void FileDialogUtil::CreateFolder(const std::string& path) {
    // A folder that already exists is no error; one that cannot be made throws.
    std::filesystem::create_directories(path);
}

void SystemClipboard::SetText(const std::string& text) {
    const std::array arguments{Box(text)};
    ClipboardBridge().Call("setText", arguments);
}

std::string SystemClipboard::GetText() {
    return ClipboardBridge().Call("getText", {});
}

void MeshViewer::Awake() {
    // Both counts are stored fields and may arrive with saved values, so they start again from
    // zero.
    vertexCount = 0;
    triangleCount = 0;
    Count(GetSceneObject());
}

// Adds this node's meshes and then goes down through its children. A mesh used by two nodes is
// counted twice, since the totals describe what the hierarchy holds and not the distinct meshes.
void MeshViewer::Count(const SceneObject& node) {
    if (const Ref<MeshRenderer> renderer = node.GetComponent<MeshRenderer>()) {
        AddMesh(renderer->mesh.Get(), vertexCount, triangleCount);
    }
    if (const Ref<SkinnedMeshRenderer> skinned = node.GetComponent<SkinnedMeshRenderer>()) {
        AddMesh(skinned->sharedMesh.Get(), vertexCount, triangleCount);
    }
    const Transform& transform = node.GetTransform();
    for (int index = 0; index < transform.ChildCount(); ++index)
        Count(transform.GetChild(index).GetSceneObject());
}

void FileDialogUtil::Describe(Class<FileDialogUtil>& type) {
    type.Constructor<>()
        .Function("openReadMVGDialog", &openReadMVGDialog, Names("finishCallBack"))
        .Function("openWriteMVGDialog", &openWriteMVGDialog, Names("finishCallBack", "formatEnum"))
        .Function("openReadLuaFileDialog", &openReadLuaFileDialog, Names("finishCallBack"))
        .Function("openReadFileDialog", &openReadFileDialog, Names("finishCallBack"))
        .Function("openSaveFileDialog", &openSaveFileDialog, Names("finishCallBack"))
        .Function("ReadFile", &ReadFile, Names("fileName"))
        .Function("WriteFile", &WriteFile, Names("fileName", "data"))
        .Function("GetDirectoryFilesStr", &GetDirectoryFilesStr, Names("path"))
        .Function("GetDirectoryFoldersStr", &GetDirectoryFoldersStr, Names("path"))
        .Function("CreateFolder", &CreateFolder, Names("path"));
}

void SystemClipboard::Describe(Class<SystemClipboard>& type) {
    type.Constructor<>().Function("SetText", &SetText, Names("text")).Function("GetText", &GetText);
}

void MeshViewer::Describe(Class<MeshViewer, Behaviour>& type) {
    // Stored fields, though Awake overwrites whatever was loaded into them.
    type.Field("vertexCount", &MeshViewer::vertexCount, Stored)
        .Field("triangleCount", &MeshViewer::triangleCount, Stored);
}

const Described<FileDialogUtil> kFileDialogUtil("FileDialogUtil");
const Described<SystemClipboard> kSystemClipboard("SystemClipboard");
const Described<MeshViewer> kMeshViewer("MeshViewer");

}  // namespace vorn
