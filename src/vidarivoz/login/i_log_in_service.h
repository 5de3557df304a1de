#pragma once

namespace vidarivoz {

// The login service an application hands to LogInBloc; the holder calls no operation of it.
class ILogInService {
 public:
  virtual ~ILogInService() = default;
};

}  // namespace vidarivoz
