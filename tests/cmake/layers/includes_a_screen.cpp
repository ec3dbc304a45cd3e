#include "ui/home/dashboard_controller.h"
