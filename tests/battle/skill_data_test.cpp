/*
 * Checks that a skill record survives the way to a Lua or JSON file and back, that bad input
 * leaves it untouched, and that the manager and the command-line program convert whole heroes.
 * Handlers find their file by hero and skill number, so a writer and a reader made with the same
 * pair share one file. Lua output is checked as text, by running it in Lua and by importing it
 * again. Records are compared through their JSON form.
 */
#include "battle/skill_data.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/log_capture.h"
#include "support/program.h"
#include "support/project_files.h"
#include "support/script_world.h"
#include "support/temporary_folder.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SkillFiles : public testing::Test, public LuaWorld {
protected:
    // Gives each handler a scene object of its own and points it at the project's enum header for
    // the kinds. Hero and skill settle the file name: Pirra and 0 lead to Pirra_0.lua and
    // Pirra_0.json in the test's folder.
    Ref<SkillDataHandler> Handler(skills::HeroType hero, int skill) {
        const Ref<SceneObject> object = SceneObject::Create("SkillData");
        const Ref<SkillDataHandler> handler = object->AddComponent<SkillDataHandler>();
        handler->skillDataFile = ProjectFile("src/battle/skill_enums.h");
        handler->folderPath = folder.Path() + "/";
        handler->heroType = hero;
        handler->skillId = skill;
        return handler;
    }

    // Runs the Lua file as the battle scripts do, with the kinds' members in a table B.
    Variant Load(const std::string& path, std::string_view expression) const {
        // Handed over as a global, the file's text needs no quoting inside the script.
        SetGlobal("source", ReadFile(path));
        // B is global because a chunk made by load sees globals but not this script's locals. It
        // holds just a few members: a member missing from a listed kind reads as nil, while a kind
        // missing altogether stops the chunk with an error. The doubled braces come out of the
        // format as single ones.
        return Eval(fmt::format(R"(
            B = {{SkillType = {{attack = 0, hero = 2}}, TargetSpecifyTime = {{specified_when_cast = 2}},
                 TargetType = {{enemy_heroes_in_self_hero_sector = 202}}, PropType = {{DAMAGE = 100}},
                 ValueType = {{source_atk = 13}}, TriggerType = {{projectile_hit = 21}}}}
            local skill = assert(load(source))()
            return {})",
                                expression));
    }

    // Both records as their JSON files give them.
    void ExpectSame(const SkillData& a, const SkillData& b) {
        // Both calls write to the same file, and each reads it back before the other can replace
        // it. None with 99 keeps that file apart from those the tests check. A field that the JSON
        // left out would go unnoticed here.
        const auto json = [&](const SkillData& data) {
            const Ref<SkillDataHandler> handler = Handler(skills::HeroType::None, 99);
            handler->skillData = data;
            handler->ExportJson();
            return ReadFile(handler->GetJsonFullPath());
        };
        EXPECT_EQ(json(a), json(b));
    }

    // GoogleTest builds the fixture anew for each test, so neither files nor log lines carry over.
    TemporaryFolder folder;
    LogCapture log;
};

// The behaviour list stays empty, which shows how an empty table is written. The distance 0.5 is
// exact in binary, so it can be compared without a tolerance.
SkillData Example() {
    SkillData data;
    data._version = 1;
    data._skillType = skills::SkillType::hero;
    data._minEnemyDistance = 0.5f;
    data._descSid = "abc";
    return data;
}

// Two behaviours, a cast with a buff whose trigger kind stands last, and text that looks like Lua and JSON.
SkillData Awkward() {
    SkillData data = Example();
    // In memory this holds one backslash, a real tab and a real line break besides both sorts of
    // quotes, and each of these needs an escape in at least one of the two formats. The double
    // space would show up a reader that tidies white space.
    data._descSid = "it's {\"odd\"}, a = [1], return  two\\spaces\tand\nlines";
    SkillBuff buff;
    buff._propType = skills::PropType::DAMAGE;
    buff._valueType = skills::ValueType::source_atk;
    // Three cases for writing numbers: too many decimals, a whole number and a negative fraction.
    // The Lua file gives them as 1.235, 2.0 and -0.25.
    buff._valueFactorByLevelList = {1.23456f, 2, -0.25f};
    buff._isBindToBehavior = true;
    buff._triggerIndex = 3;
    buff._triggerType = skills::TriggerType::projectile_hit;
    SkillCastData cast;
    cast._targetSpecifyTime = skills::TargetSpecifyTime::specified_when_cast;
    cast._targetType = skills::TargetType::enemy_heroes_in_self_hero_sector;
    cast._targetRadius = 3;
    cast._targetAngle = 60;
    cast._targetCount = 5;
    cast._buffList = {buff};
    SkillBehavior first;
    first._startUpTime = 0.5f;
    first._castingTimeByLevelList = {1, 1.5f};
    first._periodTimeList = {0.3f, 0.2f};
    first._totalCastCount = 2;
    first._castList = {cast};
    // Its lists stay empty, so a full and a nearly bare behaviour stand side by side.
    SkillBehavior second;
    second._startUpTime = 1.25f;
    data._behaviorList = {first, second};
    return data;
}

TEST_F(SkillFiles, WritesTheExampleRecordAsTheScriptsReadIt) {
    const Ref<SkillDataHandler> handler = Handler(skills::HeroType::Pirra, 0);
    handler->skillData = Example();
    handler->ExportLua();

    const std::string path = folder / "Pirra_0.lua";
    EXPECT_EQ(handler->luaFullPath, path);
    // The whole text is compared, so the layout counts too: the tabs, the line of tabs alone
    // inside the empty list, and no comma after the last field.
    EXPECT_EQ(ReadFile(path),
              "return\n{\n\t_version = 1,\n\t_skillType = B.SkillType.hero,\n\t_minEnemyDistance = 0.5,\n"
              "\t_isHide = false,\n\t_descSid = 'abc',\n\t_behaviorList = {\n\t\t\n\t}\n}\n");
    EXPECT_THAT(log.Lines(), testing::Contains("match: 0.5"));
    EXPECT_THAT(log.Lines(), testing::Contains("Exported Lua: " + path));
    // B.SkillType.hero is 2 in Load's table, and 2 plus 0.5 makes 2.5.
    EXPECT_EQ(Load(path, "skill._skillType + skill._minEnemyDistance"), Variant(2.5));
    // The empty list has length 0, which Lua joins to the text as a digit.
    EXPECT_EQ(Load(path, "skill._descSid .. #skill._behaviorList"), Variant("abc0"));
}

TEST_F(SkillFiles, ARecordWithTwoBehavioursAndAwkwardTextComesBackFromItsLuaFile) {
    const Ref<SkillDataHandler> writer = Handler(skills::HeroType::Trevik, 2);
    writer->skillData = Awkward();
    writer->ExportLua();
    const std::string path = folder / "Trevik_2.lua";
    const std::string text = ReadFile(path);
    // Three decimals at most, one at least, and the last-place kind by name with a comma.
    EXPECT_THAT(text, HasSubstr("\t\t\t\t\t\t\t\t1.235,\n\t\t\t\t\t\t\t\t2.0,\n\t\t\t\t\t\t\t\t-0.25\n"));
    EXPECT_THAT(text, HasSubstr("_triggerType = B.TriggerType.projectile_hit,\n"));
    EXPECT_THAT(text, HasSubstr("_totalCastCount = 2,"));
    // Here Lua itself undoes the escapes, independently of the importer tried below.
    EXPECT_EQ(Load(path, "skill._descSid"), Variant(Awkward()._descSid));
    EXPECT_EQ(Load(path, "skill._behaviorList[1]._castList[1]._buffList[1]._triggerType"), Variant(21));
    EXPECT_EQ(Load(path, "skill._behaviorList[2]._startUpTime"), Variant(1.25));

    const Ref<SkillDataHandler> reader = Handler(skills::HeroType::Trevik, 2);
    reader->ImportLua();
    EXPECT_THAT(log.Errors(), ElementsAre());
    EXPECT_THAT(log.Lines(), testing::Contains("Imported Lua: " + path));
    // The numbers as the file rounds them.
    SkillData expected = Awkward();
    // This is the one number with more than three decimals. The others, such as 0.3 and 1.25, come
    // back without a change.
    expected._behaviorList[0]._castList[0]._buffList[0]._valueFactorByLevelList[0] = 1.235f;
    ExpectSame(reader->skillData, expected);
    // The flag tells a record that was read from an untouched one; the manager's test finds it
    // still set where no file was read.
    EXPECT_FALSE(reader->fresh);
}

TEST_F(SkillFiles, ReadsKindsByNumberAndByMemberAndAnOlderFileLayout) {
    // Kinds come both ways in this text: _targetType is the bare number 1, while _propType names a
    // member of B. Empty lists also come in two layouts, on one line and across two.
    const std::string path = folder.Write("Mirrel_1.lua", R"(return
{
	_version = 3,
	_skillType = 3,
	_minEnemyDistance = 2,
	_isHide = true,
	_descSid = 'x',
	_behaviorList = {
		{
			_startUpTime = 0.5,
			_castingTimeByLevelList = {
			},
			_periodTimeList = {
				0.3
			},
			_totalCastCount = 1,
			_castList = {
				{
					_targetSpecifyTime = B.TargetSpecifyTime.specified_when_cast,
					_targetType = 1,
					_targetRadius = 0.0,
					_targetAngle = 0.0,
					_targetCount = 1,
					_buffList = {
						{
							_propType = B.PropType.HEAL,
							_valueType = 1,
							_valueFactorByLevelList = {
							},
							_buffCastingTimeByLevelList = {},
							_buffPeriodTimeList = {},
							_isBindToBehavior = false,
							_isBindToTriggerBuff = false,
							_triggerIndex = 0,
							_triggerType = B.TriggerType.buff_destroy
						}
					}
				}
			}
		}
	}
}
)");
    const Ref<SkillDataHandler> handler = Handler(skills::HeroType::Mirrel, 1);
    handler->ImportLua();
    // The lines below index into the record, so a failed import has to end the test here.
    ASSERT_THAT(log.Errors(), ElementsAre());
    const SkillData& data = handler->skillData;
    EXPECT_EQ(data._skillType, skills::SkillType::passive);
    EXPECT_TRUE(data._isHide);
    ASSERT_EQ(data._behaviorList.size(), 1u);
    EXPECT_THAT(data._behaviorList[0]._periodTimeList, ElementsAre(0.3f));
    // at() throws on an empty list, which fails the test instead of reading past the end.
    const SkillCastData& cast = data._behaviorList[0]._castList.at(0);
    EXPECT_EQ(cast._targetSpecifyTime, skills::TargetSpecifyTime::specified_when_cast);
    EXPECT_EQ(cast._targetType, skills::TargetType::self_hero);
    EXPECT_EQ(cast._buffList.at(0)._propType, skills::PropType::HEAL);
    EXPECT_EQ(cast._buffList.at(0)._triggerType, skills::TriggerType::buff_destroy);
    // The warning shows the file with each member turned into its number.
    EXPECT_THAT(log.Warnings(), testing::Contains(HasSubstr("_triggerType = 31\n")));
    EXPECT_THAT(path, HasSubstr("Mirrel_1.lua"));
}

TEST_F(SkillFiles, BadFilesLeaveTheRecordAsItWas) {
    // Each pair is a file's text and a part of the message it must cause. The cases cover an
    // unknown member, a table left open, a file without a record, a wrong value type, an unclosed
    // text and code after the record.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"return {_version = 1, _skillType = B.SkillType.mighty}", "SkillType has no member mighty"},
        {"return {_version = 1, _behaviorList = {", "\"}\" expected"},
        {"print('not a skill')", "the file must return the record"},
        {"return {_version = 'one'}", "_version"},
        {"return {_descSid = 'never closed}", "a text is not closed"},
        {"return {_version = 1} os.exit()", "there is more after the record"},
    };
    // Each round writes over the same file and starts from a new handler that holds Example(), so
    // an import that stopped halfway would show as a difference.
    for (const auto& [text, error] : cases) {
        folder.Write("Brannoc_0.lua", text);
        const Ref<SkillDataHandler> handler = Handler(skills::HeroType::Brannoc, 0);
        handler->skillData = Example();
        try {
            handler->ImportLua();
            ADD_FAILURE() << text << " was read";
        } catch (const std::exception& failure) {
            // The message has to give both the reason and the file, so that a failure among many
            // files can be traced.
            EXPECT_THAT(failure.what(), HasSubstr(error)) << text;
            EXPECT_THAT(failure.what(), HasSubstr("Brannoc_0.lua")) << text;
        }
        // Standing after the try block, this compares the record whether or not the import threw.
        ExpectSame(handler->skillData, Example());
    }
    EXPECT_THAT(log.Warnings(), testing::Contains("begin == -1 || end == -1"));

    const Ref<SkillDataHandler> missing = Handler(skills::HeroType::Osmerith, 0);
    // A missing file is logged and does not throw, unlike a malformed one. The error list is
    // matched in full and in order, so it also shows that the malformed files above logged no
    // errors of their own.
    missing->ImportLua();
    missing->ImportJson();
    EXPECT_THAT(log.Errors(), ElementsAre("lua file not exists: " + (folder / "Osmerith_0.lua"),
                                          "json file not exists: " + (folder / "Osmerith_0.json")));
}

TEST_F(SkillFiles, AValueThatItsKindLacksWritesNoFile) {
    const Ref<SkillDataHandler> handler = Handler(skills::HeroType::Pirra, 1);
    // The cast puts in a number that SkillType does not name, so there is no member to write after
    // "B.SkillType.". The check on the file shows that the export fails before it leaves anything
    // on disk.
    handler->skillData._skillType = static_cast<skills::SkillType>(7);
    EXPECT_THROW(handler->ExportLua(), Error);
    EXPECT_FALSE(std::filesystem::exists(folder / "Pirra_1.lua"));
}

TEST_F(SkillFiles, TheJsonFileHoldsTheRecordWithNumbersForKinds) {
    const Ref<SkillDataHandler> writer = Handler(skills::HeroType::Zephra, 0);
    writer->skillData = Awkward();
    writer->ExportJson();
    const std::string json = ReadFile(folder / "Zephra_0.json");
    // Kinds stand as plain numbers here, hero as 2, where the Lua file has B.SkillType.hero.
    EXPECT_TRUE(json.starts_with(R"({"_version":1,"_skillType":2,"_minEnemyDistance":0.5,"_isHide":false,)"))
        << json;
    EXPECT_THAT(json, HasSubstr(R"("_triggerType":21})"));

    const Ref<SkillDataHandler> reader = Handler(skills::HeroType::Zephra, 0);
    reader->ImportJson();
    // Unlike the Lua round trip, this one compares with Awkward() as it is, with no number
    // adjusted first.
    ExpectSame(reader->skillData, Awkward());
    EXPECT_THAT(log.Lines(), testing::Contains("Imported Json: " + (folder / "Zephra_0.json")));
}

TEST_F(SkillFiles, TheKindsComeFromTheDeclaringFile) {
    const Ref<SkillDataHandler> handler = Handler(skills::HeroType::Pirra, 0);
    handler->GetLuaTypeDictionary();
    EXPECT_FALSE(handler->typesDict.contains("HeroType"));
    // Each kind's map goes both ways, from name to number and from number to name, so the 25
    // members of TargetType make 50 entries.
    EXPECT_EQ(handler->typesDict.at("SkillType").at("hero"), "2");
    EXPECT_EQ(handler->typesDict.at("SkillType").at("2"), "hero");
    EXPECT_EQ(handler->typesDict.at("TargetType").size(), 2 * 25u);
    EXPECT_EQ(handler->typesDict.at("PropType").at("203"), "SILENCE");
    EXPECT_EQ(handler->typesDict.at("BuffType").at("GenralHit"), "2");

    const std::vector<std::pair<std::string, std::string>> bad = {
        {"enum class A {\n x = 1,\n};\nenum class A {\n y = 2,\n};\n", "the kind A comes twice"},
        {"enum class A {\n x = 1,\n y = 1,\n};\n", "line 3 repeats a name or a value"},
    };
    for (const auto& [text, error] : bad) {
        handler->skillDataFile = folder.Write("kinds.h", text);
        // The inner catch looks at the message and throws the error on, so that EXPECT_THROW still
        // sees its type.
        EXPECT_THROW(
            {
                try {
                    handler->GetLuaTypeDictionary();
                } catch (const Error& failure) {
                    EXPECT_THAT(failure.what(), HasSubstr(error));
                    throw;
                }
            },
            Error);
    }
    // The underscore goes and the first letter becomes a capital, which turns a field's name into
    // the key of its kind in typesDict.
    EXPECT_EQ(SkillDataHandler::VarNameToTypeName("_targetSpecifyTime"), "TargetSpecifyTime");
}

TEST_F(SkillFiles, TheManagerConvertsEverySkillOfEveryHeroItNames) {
    const Ref<SceneObject> root = SceneObject::Create("Heroes");
    const Ref<SkillDataManager> manager = root->AddComponent<SkillDataManager>();
    manager->skillDataFile = ProjectFile("src/battle/skill_enums.h");
    manager->folderPath = folder.Path() + "/";
    manager->numOfSkill = 2;
    const Ref<SceneObject> pirra = SceneObject::Create("Hero_Pirra", root);
    SceneObject::Create("Nobody", root);
    manager->selectAllHeros = true;
    // With selectAllHeros set, this call fills the list from the children of root. Nobody gets an
    // entry as well, although its name contains no hero's.
    manager->OnEdited();
    ASSERT_EQ(manager->heroSkillDataList.size(), 2u);
    EXPECT_TRUE(manager->currSelect);

    // The first hero whose name is in the text, in the order of their values.
    EXPECT_EQ(SkillDataManager::GetHeroTypeByStr("Hero_Pirra"), skills::HeroType::Pirra);
    EXPECT_EQ(SkillDataManager::GetHeroTypeByStr("Trevik_Pirra"), skills::HeroType::Pirra);
    EXPECT_EQ(SkillDataManager::GetHeroTypeByStr("Nobody"), skills::HeroType::None);

    // Only the second skill gets a file before the import, so the first one takes the path for a
    // missing file.
    const Ref<SkillDataHandler> writer = Handler(skills::HeroType::Pirra, 1);
    writer->skillData = Awkward();
    writer->ExportLua();
    const std::string kept = ReadFile(folder / "Pirra_1.lua");
    manager->ImportLuaFiles();
    ASSERT_EQ(pirra->GetTransform().ChildCount(), 2);
    EXPECT_EQ(pirra->GetTransform().GetChild(1).GetSceneObject().Name(), "SkillData_1");
    const auto second = pirra->GetTransform().GetChild(1).GetSceneObject().GetComponent<SkillDataHandler>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->skillData._behaviorList.size(), 2u);
    // The match is exact: Pirra's missing file is reported, and Nobody's skills add no message.
    EXPECT_THAT(log.Errors(), ElementsAre("lua file not exists: " + (folder / "Pirra_0.lua")));
    // "Nobody" has no skills made for it, and no files.
    const Transform& nobody = root->GetTransform().GetChild(1);
    // Skill objects with handlers are made under this child too, but their records stay fresh.
    ASSERT_EQ(nobody.ChildCount(), 2);
    EXPECT_TRUE(nobody.GetChild(0).GetSceneObject().GetComponent<SkillDataHandler>()->fresh);

    // A skill whose record nothing has filled does not overwrite its file; one that was read does.
    second->skillData._version = 9;
    manager->ExportLuaFiles();
    EXPECT_THAT(ReadFile(folder / "Pirra_1.lua"), HasSubstr("_version = 9,"));
    // The first skill was never read either, yet it gets a file because none was there. For a
    // record without content, an existing file is what holds the export back, as Pirra_2.lua shows
    // below.
    EXPECT_TRUE(std::filesystem::exists(folder / "Pirra_0.lua"));
    EXPECT_FALSE(std::filesystem::exists(folder / "None_0.lua"));
    // An empty text would make the comparison with Pirra_2.lua below say little.
    EXPECT_NE(kept, "");
    SceneObject::Create("SkillData_2", pirra);
    folder.Write("Pirra_2.lua", kept);
    manager->ExportLuaFiles();
    EXPECT_EQ(ReadFile(folder / "Pirra_2.lua"), kept);

    // A handler that the skill object already had, with a record of its own, writes it.
    const Ref<SceneObject> authored = SceneObject::Create("SkillData_3", pirra);
    authored->AddComponent<SkillDataHandler>()->skillData = Example();
    folder.Write("Pirra_3.lua", kept);
    manager->ExportLuaFiles();
    EXPECT_THAT(ReadFile(folder / "Pirra_3.lua"), HasSubstr("_descSid = 'abc',"));
}

TEST(SkillProgram, ConvertsBetweenTheJsonAndTheLuaFiles) {
    TemporaryFolder folder;
    // One skill per hero means number 0 alone, which is why the files end in _0. Both runs share
    // these options.
    const std::vector<std::string> common = {
        "--folder", folder.Path() + "/", "--types", ProjectFile("src/battle/skill_enums.h"), "--skills", "1"};
    // The record gives just three fields, and the export accepts it without the rest.
    folder.Write("Kaelis_0.json", R"({"_version":4,"_skillType":1,"_descSid":"k"})");
    std::vector<std::string> arguments = {"export", "Kaelis"};
    arguments.insert(arguments.end(), common.begin(), common.end());
    Program exporting(Program::Built("vorn-skill"), arguments);
    // The program has to end before its output file is read. Its error text goes into the message
    // if the exit code is not 0.
    ASSERT_EQ(exporting.Wait(), 0) << exporting.Errors();
    EXPECT_THAT(ReadFile(folder / "Kaelis_0.lua"), HasSubstr("_skillType = B.SkillType.initial,"));

    // If the old JSON file stayed, it could pass for the result of the import.
    std::filesystem::remove(folder / "Kaelis_0.json");
    arguments[0] = "import";
    Program importing(Program::Built("vorn-skill"), arguments);
    ASSERT_EQ(importing.Wait(), 0) << importing.Errors();
    EXPECT_THAT(ReadFile(folder / "Kaelis_0.json"), HasSubstr(R"("_version":4,"_skillType":1,)"));

    // No folder or other option is passed; the unknown name is what the error has to report.
    Program unknown(Program::Built("vorn-skill"), {"import", "Stranger"});
    EXPECT_EQ(unknown.Wait(), 1);
    EXPECT_THAT(unknown.Errors(), HasSubstr("Stranger names no hero"));
}

}  // namespace
}  // namespace vorn
