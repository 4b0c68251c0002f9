/*
 * Calls a reflected function and hands its body the parameters one at a time. A graph's arguments
 * are checked against the declaration and compiled to bytecode, while a prepared record is read in
 * place; both ways end in Run, which calls the body. The body then comes back to the frame for
 * each parameter, and Take picks the source by whether Code is set. TakenCount moves on with each
 * one, so a body must take its parameters in declared order, with matching kinds.
 */
#include "engine/object/Frame.h"

#include "engine/core/Console.h"

#include <algorithm>
#include <cstring>

namespace
{

/// The bytecode of a call: one of the first two for each argument, and then the other two.
enum class EOperation : std::uint8_t
{
    Nothing,
    Constant, ///< The address of the argument's value follows.
    EndOfParameters,
    Return,
};

template <typename T>
void Emit(std::vector<std::byte>& Code, const T& Value)
{
    Code.resize(Code.size() + sizeof(T));
    // Copied bytewise, because an address that follows a one-byte operation may lie at an
    // unaligned offset.
    std::memcpy(&Code[Code.size() - sizeof(T)], &Value, sizeof(T));
}

template <typename T>
T Read(const std::byte*& Code)
{
    T Value;
    std::memcpy(&Value, Code, sizeof(T));
    Code += sizeof(T);
    return Value;
}

// An unconnected pin fits every kind, and a null object fits every object parameter. No
// alternative of FArgument holds a float, so a float parameter can only be left unconnected here.
bool Fits(const FArgument& Argument, const FParameter& Parameter)
{
    if (UObject* const* Object = std::get_if<UObject*>(&Argument))
    {
        return Parameter.ObjectClass &&
               (!*Object || (*Object)->Class->DerivesFrom(*Parameter.ObjectClass));
    }
    const EParameterKind Kind = Parameter.Description->Kind;
    return std::holds_alternative<std::monostate>(Argument) ||
           (std::holds_alternative<bool>(Argument) && Kind == EParameterKind::Bool) ||
           (std::holds_alternative<FString>(Argument) && Kind == EParameterKind::String);
}

// Stores the address of each value, not a copy, so Arguments must outlive the bytecode. With
// eight-byte pointers, an unconnected pin and a bool give 1 + (1 + 8) + 1 + 1 = 12 bytes.
std::vector<std::byte> Compile(const std::vector<FArgument>& Arguments)
{
    std::vector<std::byte> Code;
    for (const FArgument& Argument : Arguments)
    {
        if (std::holds_alternative<std::monostate>(Argument))
        {
            Emit(Code, EOperation::Nothing);
        }
        else
        {
            Emit(Code, EOperation::Constant);
            Emit(Code,
                 std::visit([](const auto& Value) -> const void* { return &Value; }, Argument));
        }
    }
    Emit(Code, EOperation::EndOfParameters);
    Emit(Code, EOperation::Return);
    return Code;
}

bool IsNative(const UFunction& Function)
{
    return HasMarks(Function.Description.Marks, EFunctionMarks::Native);
}

} // namespace

void FFrame::RunOnBytecode(UObject& Context, const UFunction& Function,
                           const std::vector<FArgument>& Arguments, void* Result)
{
    const std::vector<FParameter>& Inputs = Function.Inputs;
    if (!std::equal(Arguments.begin(), Arguments.end(), Inputs.begin(), Inputs.end(), Fits) ||
        Function.Result.has_value() != (Result != nullptr))
    {
        Fatal(u"A call does not fit the declaration of " + Function.Path());
    }

    const std::vector<std::byte> Bytecode = Compile(Arguments);
    FFrame Frame(Function);
    Frame.Code = Bytecode.data();
    Frame.Run(Context, Result);
    // A native body that took everything and closed the list leaves Code on the final Return.
    // Other functions are exempt, since Run may have had no body to call.
    if (IsNative(Function) && Frame.Code != &Bytecode.back())
    {
        Fatal(Function.Path() + u" did not take its parameters and then close the list");
    }
}

void FFrame::RunOnRecord(UObject& Context, const UFunction& Function, void* Record)
{
    auto* const Bytes = static_cast<std::byte*>(Record);
    FFrame Frame(Function);
    // Code stays null, which is what sends Take to the record.
    Frame.Storage = Bytes;
    Frame.Run(Context, Function.Result ? Bytes + Function.Result->Offset : nullptr);
}

void FFrame::Run(UObject& Context, void* Result)
{
    if (Function.Body)
    {
        Function.Body(&Context, *this, Result);
    }
    else if (IsNative(Function))
    {
        Fatal(Function.Path() + u" is bound to no entry point");
    }
}

template <typename T>
void FFrame::Take(EParameterKind Kind, T& Local)
{
    const std::vector<FParameter>& Inputs = Function.Inputs;
    // The count is tested first, so that Inputs is never indexed past its end.
    if (TakenCount == Inputs.size() || Inputs[TakenCount].Description->Kind != Kind)
    {
        Fatal(Function.Path() + u" takes a parameter that it does not declare");
    }
    const FParameter& Parameter = Inputs[TakenCount++];

    if (!Code)
    {
        Local = *reinterpret_cast<const T*>(Storage + Parameter.Offset);
    }
    else if (Read<EOperation>(Code) == EOperation::Constant)
    {
        Local = *static_cast<const T*>(Read<const void*>(Code));
    }
}

void FFrame::TakeParameter(bool& Local)
{
    Take(EParameterKind::Bool, Local);
}

void FFrame::TakeParameter(float& Local)
{
    Take(EParameterKind::Float, Local);
}

void FFrame::TakeParameter(FString& Local)
{
    Take(EParameterKind::String, Local);
}

UObject* FFrame::TakeObject(UObject* Local)
{
    Take(EParameterKind::Object, Local);
    return Local;
}

void FFrame::CloseParameters()
{
    if (Code && Read<EOperation>(Code) != EOperation::EndOfParameters)
    {
        Fatal(Function.Path() + u" closes its parameter list elsewhere than at the end");
    }
}
