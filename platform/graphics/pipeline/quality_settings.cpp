/*
 * Answers which pipeline settings cameras draw with, from a table of quality levels and a present
 * level. Both live in one process-wide `Quality`: the table is loaded by the first call that needs
 * it, and the level is picked from the table's default unless one was set before. Nothing is
 * cached beyond that, so a new level shows in the next `RenderPipeline` call. The descriptions and
 * constants at the end register the types and the importers of their files.
 */
#include "graphics/pipeline/quality_settings.h"

#include <bit>

#include "base/immortal.h"
#include "base/log.h"
#include "base/types/class.h"
#include "content/importer.h"
#include "content/resources.h"

namespace vorn {
namespace {

struct Quality {
    Ref<QualityTable> table;
    // Empty until a level is first asked for or set; a level set first means that the table's
    // default is never consulted.
    std::optional<int> level;
};

QualityTable& Table() {
    Ref<QualityTable>& table = Global<Quality>().table;
    if (table) return *table;
    table = Resources::Load<QualityTable>("Pipeline/QualityLevels");
    if (!table) {
        // The empty table made here is kept, so the load is not tried again and the error is
        // logged once. It has no levels and no default settings, so `RenderPipeline` then returns
        // null.
        Log::Error("the quality levels \"Pipeline/QualityLevels\" cannot be loaded; cameras draw plainly");
        table = New<QualityTable>();
    }
    return *table;
}

// A level whose settings do not load keeps its place without them, so that one bad file costs only the
// levels that name it.
void ImportQualityTable(Import& import) {
    const Ref<QualityTable> table = New<QualityTable>();
    import.Add(table);
    import.ReaderLeavingOut().Fill(table, Json::Parse(import.Bytes()));
}

}  // namespace

void PipelineSettings::SetMultisampleCount(int count) {
    // The clamp comes before the cast, since a negative count would turn into a huge unsigned one.
    // So -3 gives 0, 6 gives 4 and 16 gives 8.
    m_multisampleCount = static_cast<int>(std::bit_floor(static_cast<unsigned>(Clamp(count, 0, 8))));
}

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> names;
    for (const QualityLevel& level : Table().levels) names.push_back(level.name);
    return names;
}

int QualitySettings::GetQualityLevel() {
    std::optional<int>& level = Global<Quality>().level;
    // A default outside the table moves to the nearest level: 7 among three levels gives 2. An
    // empty table gives 0, which `GetRenderPipelineAt` answers with null.
    if (!level)
        level = Clamp(Table().defaultLevel, 0, std::max(static_cast<int>(Table().levels.size()) - 1, 0));
    return *level;
}

void QualitySettings::SetQualityLevel(int level, bool) {
    // Checked before the store, so a call that throws leaves the present level as it was.
    if (level < 0 || level >= static_cast<int>(Table().levels.size())) {
        throw Error("there is no quality level {}: there are {}", level, Table().levels.size());
    }
    Global<Quality>().level = level;
}

Ref<PipelineSettings> QualitySettings::RenderPipeline() {
    const Ref<PipelineSettings> own = GetRenderPipelineAt(GetQualityLevel());
    return own ? own : DefaultRenderPipeline();
}

// Unlike `SetQualityLevel`, a level outside the table gives null here instead of throwing.
Ref<PipelineSettings> QualitySettings::GetRenderPipelineAt(int level) {
    const std::vector<QualityLevel>& levels = Table().levels;
    return level >= 0 && level < static_cast<int>(levels.size()) ? levels[level].settings : nullptr;
}

Ref<PipelineSettings> QualitySettings::DefaultRenderPipeline() {
    return Table().defaultSettings;
}

void PipelineSettings::Describe(Class<PipelineSettings, Asset>& type) {
    type.Field("hdr", &PipelineSettings::hdr, Stored)
        .Property("multisampleCount", &PipelineSettings::MultisampleCount,
                  &PipelineSettings::SetMultisampleCount, Stored)
        .Property("renderScale", &PipelineSettings::RenderScale, &PipelineSettings::SetRenderScale, Stored)
        .Field("renderer", &PipelineSettings::renderer, Stored);
}

void QualityLevel::Describe(Class<QualityLevel>& type) {
    type.Field("name", &QualityLevel::name, Stored).Field("settings", &QualityLevel::settings, Stored);
}

void QualityTable::Describe(Class<QualityTable, Asset>& type) {
    type.Field("levels", &QualityTable::levels, Stored)
        .Field("defaultLevel", &QualityTable::defaultLevel, Stored)
        .Field("defaultSettings", &QualityTable::defaultSettings, Stored);
}

void QualitySettings::Describe(Class<QualitySettings>& type) {
    // `vorn::Names` is qualified because plain `Names` would find the static method of this class.
    type.Function("GetQualityLevel", &GetQualityLevel)
        .Function("SetQualityLevel", &SetQualityLevel, vorn::Names("level", "applyExpensiveChanges"),
                  Defaults(true))
        .Function("GetRenderPipelineAt", &GetRenderPipelineAt, vorn::Names("level"))
        .Variable("names", &Names)
        .Variable("renderPipeline", &RenderPipeline)
        .Variable("defaultRenderPipeline", &DefaultRenderPipeline);
}

const Described<PipelineSettings> kPipelineSettings("Engine.PipelineSettings");
const Described<QualityLevel> kQualityLevel("Engine.QualityLevel");
const Described<QualityTable> kQualityTable("Engine.QualityTable");
const Described<QualitySettings> kQualitySettings("Engine.QualitySettings");
const Importer kPipelineSettingsFiles({".pipeline"}, &ImportStored<PipelineSettings>);
const Importer kQualityTables({".quality"}, &ImportQualityTable);

}  // namespace vorn
