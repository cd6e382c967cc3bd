// A hero skill's record, and the designers' converter between it and the Lua table file that the battle
// scripts load, and a JSON file. The Lua file names the values of the record's kinds by member
// (B.SkillType.hero), as the source file that declares them lists them.
#pragma once

#include <map>

#include "battle/skill_enums.h"
#include "scene/behaviour.h"

namespace vorn {

struct SkillBuff {
    static void Describe(Class<SkillBuff>& type);

    skills::PropType _propType = skills::PropType::HP;
    skills::ValueType _valueType = skills::ValueType::one;
    std::vector<float> _valueFactorByLevelList;
    std::vector<float> _buffCastingTimeByLevelList;
    std::vector<float> _buffPeriodTimeList;
    bool _isBindToBehavior = false;
    bool _isBindToTriggerBuff = false;
    int _triggerIndex = 0;
    skills::TriggerType _triggerType = skills::TriggerType::none;
};

struct SkillCastData {
    static void Describe(Class<SkillCastData>& type);

    skills::TargetSpecifyTime _targetSpecifyTime = skills::TargetSpecifyTime::specified_when_create;
    skills::TargetType _targetType = skills::TargetType::none;
    float _targetRadius = 0;
    float _targetAngle = 0;
    int _targetCount = 0;
    std::vector<SkillBuff> _buffList;
};

struct SkillBehavior {
    static void Describe(Class<SkillBehavior>& type);

    float _startUpTime = 0;
    std::vector<float> _castingTimeByLevelList;
    std::vector<float> _periodTimeList;
    int _totalCastCount = 0;
    std::vector<SkillCastData> _castList;
};

struct SkillData {
    static void Describe(Class<SkillData>& type);

    int _version = 0;
    skills::SkillType _skillType = skills::SkillType::attack;
    float _minEnemyDistance = 0;
    bool _isHide = false;
    std::string _descSid;
    std::vector<SkillBehavior> _behaviorList;
};

struct SkillCastVFX {
    static void Describe(Class<SkillCastVFX>& type);

    std::string _vfxType;
    int _vfxTargetType = 0;
    std::string _vfxName;
    std::vector<float> _vfxOptionList;
};

// For each kind, its members' names to their values and the values back to the names, as text.
using SkillTypes = std::map<std::string, std::map<std::string, std::string>>;

// Converts one skill of one hero.
class SkillDataHandler final : public Behaviour {
public:
    // "_skillType" is "SkillType".
    static std::string VarNameToTypeName(std::string_view varName);

    std::string GetLuaFullPath() const;
    std::string GetJsonFullPath() const;
    // Reads the kinds from `skillDataFile`. Throws for a kind, a name or a value that comes twice.
    void GetLuaTypeDictionary();

    // Throw for a value that its kind lacks; a file already written stays.
    void ExportLua();
    void ImportLua();
    void ExportJson();
    void ImportJson();
    // What editing the component does: `luaFullPath` follows the hero and the skill.
    void OnEdited();

    static void Describe(Class<SkillDataHandler, Behaviour>& type);

    skills::HeroType heroType = skills::HeroType::None;
    int skillId = 0;
    std::string skillDataFile = "./src/battle/skill_enums.h";
    std::string folderPath = "./Assets/Lua/app/battle/skill_lua/";
    std::string luaFullPath;
    SkillData skillData;
    SkillTypes typesDict;
    // The manager has just added it, and nothing has read its record since: exporting it would only empty the
    // skill's file.
    bool fresh = false;

private:
    void EnsureTypes();
};

// Converts every skill of every hero object under it.
class SkillDataManager final : public Behaviour {
public:
    // The first hero, in the order of their values, whose name is in the text.
    static skills::HeroType GetHeroTypeByStr(std::string_view str);

    void ImportLuaFiles();
    // A skill whose handler holds a record that nothing has filled leaves an existing file as it is.
    void ExportLuaFiles();
    // What editing the component does: follows `selectAllHeros`.
    void OnEdited();

    static void Describe(Class<SkillDataManager, Behaviour>& type);

    std::string skillDataFile = "./src/battle/skill_enums.h";
    std::string folderPath = "./Assets/Lua/app/battle/skill_lua/";
    Ref<SceneObject> skillTemplate;
    int numOfSkill = 3;
    bool selectAllHeros = false;
    std::vector<Ref<Transform>> heroSkillDataList;
    bool currSelect = false;
    int maxLenght = 9999;

private:
    Ref<SkillDataHandler> HandlerOf(SceneObject& skill, skills::HeroType hero, int index) const;
};

}  // namespace vorn
