// A queue of passes that run in order over one stack of arguments. A pass may stop the run or skip ahead.
#pragma once

#include <memory>
#include <stack>
#include <vector>

#include "core/toolkit/l_value.h"

namespace vorn {

// GOTO skips to the pass whose name is on top of the stack.
enum class ProcedureType : int { GOON, STOP, GOTO };

class IPass {
public:
    using ArgsStack = std::stack<LValue, std::vector<LValue>>;

    virtual ~IPass() = default;

    virtual std::string PassName() const = 0;
    virtual ProcedureType Exec(ArgsStack& argsStack) = 0;
};

class Procedure {
public:
    Procedure() = delete;

    static void AddExec(std::shared_ptr<IPass> pass);
    static void Clear();
    // Passes that have run or been skipped leave the queue. What a pass throws ends the run.
    static void Exec();

    static IPass::ArgsStack& argsStack();
    static ProcedureType proceType();
};

}  // namespace vorn
