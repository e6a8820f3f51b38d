#include "platform/Services.h"
namespace platform {
Services realServices() { return {}; }
}
