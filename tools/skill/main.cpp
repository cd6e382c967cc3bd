// vorn-skill: converts the heroes' skill records between the Lua files that the battle scripts load and the
// JSON files that the designers keep, the way the skill converter does for hero objects in a scene.
#include <CLI/CLI.hpp>

#include "base/error.h"
#include "battle/skill_data.h"
#include "scene/frame_loop.h"

namespace {

// A hero object for each name, with one skill object for each skill that it has, under one manager.
vorn::Ref<vorn::SkillDataManager> Heroes(const std::vector<std::string>& heroes, int skills) {
    using namespace vorn;
    const Ref<SceneObject> root = SceneObject::Create("Heroes");
    const Ref<SkillDataManager> manager = root->AddComponent<SkillDataManager>();
    for (const std::string& name : heroes) {
        const Ref<SceneObject> hero = SceneObject::Create(name, root);
        // The check runs while the scene is being built, before main reads or writes a skill file,
        // so one unknown name ends the whole run with status 1 even when the other names are good.
        if (SkillDataManager::GetHeroTypeByStr(name) == skills::HeroType::None) {
            throw Error("{} names no hero", name);
        }
        // The skill objects are made in order, so a child's index under its hero is also its skill
        // number: with 3 skills the children are SkillData_0, SkillData_1 and SkillData_2. The
        // export branch of main relies on this when it sets skillId from the index.
        for (int skill = 0; skill < skills; ++skill)
            SceneObject::Create(fmt::format("SkillData_{}", skill), hero);
        manager->heroSkillDataList.push_back(&hero->GetTransform());
    }
    manager->numOfSkill = skills;
    return manager;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode;
    std::vector<std::string> heroes;
    std::string folder = "./Assets/Lua/app/battle/skill_lua/";
    std::string types = "./src/battle/skill_enums.h";
    int skills = 3;

    CLI::App command(
        "Converts heroes' skill records: import reads FOLDER/HERO_N.lua and writes FOLDER/HERO_N.json; "
        "export "
        "reads the JSON files and writes the Lua files, keeping a Lua file whose skill has no JSON file.",
        "vorn-skill");
    command.add_option("MODE", mode, "import or export")
        ->required()
        ->check(CLI::IsMember({"import", "export"}));
    command.add_option("HERO", heroes, "The heroes, by name, as the hero kind names them")->required();
    command.add_option("--folder", folder, "The folder of the skill files; it ends with /")
        ->capture_default_str();
    command.add_option("--types", types, "The source file that declares the kinds of the skills' values")
        ->capture_default_str();
    command.add_option("--skills", skills, "How many skills each hero has")
        ->check(CLI::Range(1, 100))
        ->capture_default_str();
    // Parsing has its own try block because a bad command line returns 2, while a failed
    // conversion returns 1. Nothing has been created in the scene yet, so these early returns skip
    // the shutdown at the end.
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return command.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "vorn-skill: {}\n", error.what());
        return 2;
    }

    int status = 0;
    try {
        using namespace vorn;
        const Ref<SkillDataManager> manager = Heroes(heroes, skills);
        manager->folderPath = folder;
        manager->skillDataFile = types;
        if (mode == "import") {
            manager->ImportLuaFiles();
            // This runs after ImportLuaFiles and only looks handlers up, adding none. A skill
            // object without a handler, or whose handler is still marked fresh, gets no JSON file.
            for (const Ref<Transform>& hero : manager->heroSkillDataList) {
                for (int skill = 0; skill < hero->ChildCount(); ++skill) {
                    const auto handler =
                        hero->GetChild(skill).GetSceneObject().GetComponent<SkillDataHandler>();
                    if (handler && !handler->fresh) handler->ExportJson();
                }
            }
        } else {
            for (const Ref<Transform>& hero : manager->heroSkillDataList) {
                const skills::HeroType type =
                    SkillDataManager::GetHeroTypeByStr(hero->GetSceneObject().Name());
                for (int skill = 0; skill < hero->ChildCount(); ++skill) {
                    const auto handler =
                        hero->GetChild(skill).GetSceneObject().AddComponent<SkillDataHandler>();
                    // Each handler starts out fresh and is given its folder, hero and number
                    // before its JSON path is asked for. When that file doesn't exist, ImportJson
                    // is skipped and the handler is still fresh when ExportLuaFiles runs.
                    handler->fresh = true;
                    handler->folderPath = folder;
                    handler->heroType = type;
                    handler->skillId = skill;
                    if (std::filesystem::exists(handler->GetJsonFullPath())) handler->ImportJson();
                }
            }
            manager->ExportLuaFiles();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorn-skill: {}\n", error.what());
        status = 1;
    }
    // Reached after success and failure alike, since the catch above doesn't return. The manager
    // reference is local to the try block, so it has been released by now.
    vorn::FrameLoop::Shutdown();
    return status;
}
