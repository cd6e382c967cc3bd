#include "core/util/table_checker.h"

#include <map>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "codec/digest.h"
#include "core/native/native_framework.h"
#include "luahost/lua_const.h"
#include "net/byte_array.h"

namespace vorn {
namespace {

using Digests = std::map<std::string, std::string>;

// The length comes first, in groups of seven bits from the lowest.
std::string ReadText(ByteArray& bytes) {
    std::uint32_t length = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint32_t group = bytes.ReadByte();
        length |= (group & 0x7F) << shift;
        if (group < 0x80) return bytes.ReadBytes(static_cast<int>(length));
    }
    throw Error("checker.bytes holds a malformed length");
}

Digests ListedDigests(const std::string& listFile) {
    ByteArray bytes(ReadFile(listFile));
    Digests digests;
    for (int count = bytes.ReadInt(); count > 0; --count) {
        const std::string name = ReadText(bytes);
        digests[name] = ReadText(bytes);
    }
    return digests;
}

Digests ActualDigests(const std::string& folder) {
    Digests digests;
    for (const std::filesystem::path file : ListFolder(folder).files) {
        if (file.native().ends_with(".meta")) continue;
        try {
            digests[file.filename()] = ToHex(Md5(ReadFile(file)));
        } catch (const std::exception& failure) {
            throw Error("GetMD5HashFromFile() fail,error:{}", failure.what());
        }
    }
    return digests;
}

}  // namespace

void TableChecker::Check() {
    const std::string listFile = FrameworkConst::TABLE_PATH() + "checker.bytes";
    if (IsFile(listFile) &&
        ListedDigests(listFile) != ActualDigests(LuaConst::luaDir() + "/3rd/Framework/Data")) {
        throw Error("配置表的Lua生成检测失败，请重新生成并提交");
    }
}

}  // namespace vorn
