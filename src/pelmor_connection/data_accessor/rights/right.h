/*
 * Lists the rights as an enum and pairs each value with its name in rightNames. name() indexes
 * that table by the enum's underlying value, so the table order must follow the declaration order
 * exactly.
 */
#pragma once
// The rights of the host suite that the app checks, each standing for one OAuth scope per API version.

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace pelmor_connection {

// Adding a value needs an entry at the same position in rightNames and a larger array size there.
// It also needs a number in RightConverter, or scope descriptions naming it make
// scopesNamesFromScopes throw.
enum class Right {
  // Two numbers in RightConverter map to this value, so a version may list it under either.
  app,
  addressRead,
  addressWrite,
  addressInfoRead,
  addressInfoWrite,
  addressFinanceRead,
  addressFinanceWrite,
  attachmentRead,
  attachmentWrite,
  attachmentDelete,
  documentRead,
  documentWrite,
  itemRead,
  itemWrite,
  itemPriceRead,
  projectRead,
  projectWrite,
  projectEvaluationRead,
  projectEvaluationWrite,
  reportRead,
  servicedObjectRead,
  loggedTimeTrackingRead,
  // This is the last value, index 22, which matches the 23 entries of rightNames.
  communicationSystem,
};

// Every value in declaration order with its name.
inline constexpr std::array<std::pair<Right, std::string_view>, 23> rightNames{{
    {Right::app, "app"},
    {Right::addressRead, "addressRead"},
    {Right::addressWrite, "addressWrite"},
    {Right::addressInfoRead, "addressInfoRead"},
    {Right::addressInfoWrite, "addressInfoWrite"},
    {Right::addressFinanceRead, "addressFinanceRead"},
    {Right::addressFinanceWrite, "addressFinanceWrite"},
    {Right::attachmentRead, "attachmentRead"},
    {Right::attachmentWrite, "attachmentWrite"},
    {Right::attachmentDelete, "attachmentDelete"},
    {Right::documentRead, "documentRead"},
    {Right::documentWrite, "documentWrite"},
    {Right::itemRead, "itemRead"},
    {Right::itemWrite, "itemWrite"},
    {Right::itemPriceRead, "itemPriceRead"},
    {Right::projectRead, "projectRead"},
    {Right::projectWrite, "projectWrite"},
    {Right::projectEvaluationRead, "projectEvaluationRead"},
    {Right::projectEvaluationWrite, "projectEvaluationWrite"},
    {Right::reportRead, "reportRead"},
    {Right::servicedObjectRead, "servicedObjectRead"},
    {Right::loggedTimeTrackingRead, "loggedTimeTrackingRead"},
    {Right::communicationSystem, "communicationSystem"},
}};

// "documentRead", ...
std::string_view name(Right right);
// "Right." followed by the name.
std::string rightToString(Right right);

}  // namespace pelmor_connection
