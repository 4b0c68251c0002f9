#pragma once

#include "engine/object/Class.h"

#include <variant>

/// What a graph passes for one parameter. std::monostate is a pin left unconnected: the frame
/// writes nothing for it.
using FArgument = std::variant<std::monostate, bool, UObject*, FString>;

/// One call of a reflected function, from which its body takes the parameters. They come either
/// from bytecode or from a prepared record, and the body can't tell which.
///
/// A call or a body that does not fit the function's declaration is a fatal error.
class FFrame
{
public:
    /// Compiles the arguments into bytecode, and runs the function on that.
    static void RunOnBytecode(UObject& Context, const UFunction& Function,
                              const std::vector<FArgument>& Arguments, void* Result);

    /// Runs the function on a record that holds its parameters and its result.
    static void RunOnRecord(UObject& Context, const UFunction& Function, void* Record);

    // Each delivers the next parameter. One that the caller left out leaves the local as it is.
    void TakeParameter(bool& Local);
    void TakeParameter(float& Local);
    void TakeParameter(FString& Local);

    template <typename TObject>
    void TakeParameter(TObject*& Local)
    {
        Local = static_cast<TObject*>(TakeObject(Local));
    }

    /// Moves past the end-of-parameters marker, if the frame runs bytecode. A native body calls
    /// it once, after taking its last parameter.
    void CloseParameters();

private:
    explicit FFrame(const UFunction& InFunction) : Function(InFunction) {}

    void Run(UObject& Context, void* Result);
    UObject* TakeObject(UObject* Local);

    template <typename T>
    void Take(EParameterKind Kind, T& Local);

    const UFunction& Function;
    std::size_t TakenCount = 0;
    const std::byte* Code = nullptr;
    const std::byte* Storage = nullptr;
};
